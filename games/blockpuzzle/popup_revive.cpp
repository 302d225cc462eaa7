/*
 * Offers a revive and reports the outcome through the caller's callback. Show picks a video, coins
 * or no offer; the countdown, the cancel button and a grant all end in Hide, where closing_ keeps
 * the result from being reported twice.
 */
#include "games/blockpuzzle/popup_revive.h"

#include "ads/ad_manager.h"
#include "analytics/custom_event_tracker.h"
#include "games/blockpuzzle/button_buy_item.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

void PopupRevive::Show(std::function<void(bool)> callback) {
  Open();
  PopupRevive* popup = Instance();
  if (!popup) {
    if (callback) callback(false);
    return;
  }
  // Must be cleared first: if it were still true from an earlier showing, Hide would return early
  // and the callback would never run.
  popup->closing_ = false;
  popup->IsReviveSuccess = false;
  popup->OnRevive = std::move(callback);
  const GameBlockPuzzleSettings& settings = Settings();
  Button* watch = popup->buttonWatchAds.get();
  ButtonBuyItem* buy = popup->buttonBuy.get();
  if (watch) watch->gameObject()->SetActive(false);
  if (buy) {
    buy->gameObject()->SetActive(false);
    Handle<PopupRevive> self(popup);
    buy->InitButton(
        settings.cost_revive,
        [self] {
          if (self && !self->closing_) self->GrantRevive();
        },
        nullptr);
  }
  // With a limit of 1, the first offer (0 < 1) is a video; after one revive (1 < 1 fails) it is
  // coins, if the player has enough.
  if (reviveTimes < settings.times_revive_with_ads) {
    if (watch) watch->gameObject()->SetActive(true);
  } else if (BlockPuzzle_MoneyManager::IsEnoughMoneyToBuy(settings.cost_revive)) {
    if (buy) buy->gameObject()->SetActive(true);
  } else {
    // Nothing can be offered, so the callback gets false, as IsReviveSuccess was reset above.
    Hide();
    return;
  }
  popup->StopSequence(popup->countDown_);
  popup->countDown_ = popup->StartSequence(popup->CountDown());
}

Sequence PopupRevive::CountDown() {
  int timeLeft = waitForReviveDuration;
  while (timeLeft > 0) {
    // Lowered before it is shown: a duration of 10 displays 9 down to 0, one second each.
    --timeLeft;
    if (Label* text = textCountDown.get()) text->SetText(std::to_string(timeLeft));
    co_await WaitForSecondsRealtime(1);
  }
  Hide();
}

void PopupRevive::Hide() {
  PopupRevive* popup = Instance();
  if (!popup || popup->closing_) return;
  popup->closing_ = true;
  popup->StopSequence(popup->countDown_);
  // The callback and result are taken out before Close, and the callback runs last, when the popup
  // no longer needs its state.
  auto callback = std::move(popup->OnRevive);
  popup->OnRevive = nullptr;
  const bool success = popup->IsReviveSuccess;
  Close();
  if (callback) callback(success);
}

void PopupRevive::OnClickWatchAds() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  Handle<PopupRevive> self(this);
  ads->ShowRewardAd([self] {
    // Once the popup is closing its result has been reported, so a later video callback grants
    // nothing.
    if (self && !self->closing_) self->GrantRevive();
  });
}

void PopupRevive::GrantRevive() {
  // Set before Hide, which reads it for the report.
  IsReviveSuccess = true;
  ++reviveTimes;
  CustomEventTracker::Instance()->TriggerEvent("claim_revive");
  Hide();
}

}  // namespace SGameBlockPuzzle
