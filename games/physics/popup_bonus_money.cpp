/*
 * Offers coins for a video and holds the accept button back until the wait since the last payout
 * is over. ForceShow works out the remaining seconds from nextBonusTimeStamp, Show starts the
 * countdown or enables the button at once, and Update runs Tick about once a second. The reward
 * callback sets the next time stamp, which closes the circle.
 */
#include "games/physics/popup_bonus_money.h"

#include <cstdio>

#include "core/qor_utilities.h"
#include "economy/money_format.h"
#include "games/physics/ad_manager.h"
#include "games/physics/custom_event_tracker.h"
#include "games/physics/money_manager.h"
#include "games/physics/popup_reward.h"
#include "games/physics/remote_settings.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace GameBrainPhysics {

int BrainPhysics_PopupBonusMoneyReward::Now() {
  return clock ? clock() : QorUtilities::Instance()->GetCurrentTimeStamp();
}

void BrainPhysics_PopupBonusMoneyReward::ForceShow() {
  auto* popup = FindObjectOfType<BrainPhysics_PopupBonusMoney>();
  if (!popup) return;
  popup->Show(BrainPhysics_RemoteSettingsManager::GetSettings().gold_reward_offer,
              nextBonusTimeStamp - Now());
}

void BrainPhysics_PopupBonusMoney::Show(int amount, int waitSeconds) {
  BrainPhysics_AdManager::HideBanner();
  StopCountDown();
  textTimeWaitShown = buttonAcceptShown = handShown = false;
  bonusMoney = amount;
  textMoneyBonus = "+" + MoneyFormat::N0(amount);
  shown = true;
  if (waitSeconds > 0) {
    textTimeWaitShown = true;
    counting_ = true;
    remaining_ = waitSeconds;
    Tick();
  } else {
    buttonAcceptShown = handShown = true;
  }
  Changed();
}

void BrainPhysics_PopupBonusMoney::Update() {
  if (!counting_) return;
  // Unscaled time keeps the countdown running while the game's time scale is zero.
  untilTick_ -= Time::unscaledDeltaTime();
  if (untilTick_ <= 0) Tick();
}

// Shows the current value, then lowers it: 125 appears as 02:05 and the next tick shows 02:04. The
// tick that finds zero swaps the countdown for the accept button.
void BrainPhysics_PopupBonusMoney::Tick() {
  if (remaining_ > 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", remaining_ / 60, remaining_ % 60);
    textTimeWait = text;
    --remaining_;
    // Adding 1 carries a small overshoot into the next second; after a frame too long for that,
    // the wait starts afresh at one second.
    untilTick_ += 1;
    if (untilTick_ <= 0) untilTick_ = 1;
  } else {
    counting_ = false;
    textTimeWaitShown = false;
    buttonAcceptShown = handShown = true;
  }
  Changed();
}

void BrainPhysics_PopupBonusMoney::Hide() {
  StopCountDown();
  SetShown(false);
}

void BrainPhysics_PopupBonusMoney::Accept() {
  int amount = bonusMoney;
  Hide();
  // The amount is captured by value, so the callback does not need the popup to exist any more.
  BrainPhysics_AdManager::ShowRewardVideoAd([amount] {
    BrainPhysics_MoneyManager::Instance()->AddMoney(amount);
    BrainPhysics_PopupReward::Show(nullptr, "+" + MoneyFormat::N0(amount), true);
    BrainPhysics_PopupBonusMoneyReward::nextBonusTimeStamp =
        BrainPhysics_PopupBonusMoneyReward::Now() +
        BrainPhysics_RemoteSettingsManager::GetSettings().interval_between_gold_reward_offer;
    BrainPhysics_CustomEventTracker::AddEventWatchAdGetCoin();
  });
}

}  // namespace GameBrainPhysics
