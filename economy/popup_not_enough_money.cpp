/*
 * Offers a random coin amount for a rewarded video when the player runs short. The amount is drawn
 * at the first showing and stays in bonusMoney until a reward is earned, which pays it and draws
 * the next. Accepting closes the popup right after the video is requested, so the reward callback
 * must work without the popup.
 */
#include "economy/popup_not_enough_money.h"

#include "analytics/custom_event_tracker.h"
#include "economy/economy_settings.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/reward_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

void PopupNotEnoughMoney::Show() {
  Open();
  PopupNotEnoughMoney* popup = Instance();
  if (!popup) return;
  // Only the first showing draws here; later ones keep the waiting amount, so reopening the popup
  // cannot be used to reroll it.
  if (!popup->IsInited) popup->bonusMoney = EconomySettings::GetRandomBonusCoin();
  RewardAds::HideAllBanerAds();
  if (popup->buttonAccept) popup->buttonAccept->gameObject()->SetActive(true);
  if (popup->textMoneyBonus) popup->textMoneyBonus->SetText(BonusText(popup->bonusMoney));
  popup->IsInited = true;
}

std::string PopupNotEnoughMoney::BonusText(int amount) {
  return "+" + MoneyFormat::N0(amount) + " <sprite=\"coin\" index=0>";
}

void PopupNotEnoughMoney::Awake() {
  Dialog<PopupNotEnoughMoney>::Awake();
  if (buttonCancel) buttonCancel->AddOnClick([] { Hide(); });
  backButton = buttonCancel;
  Handle<PopupNotEnoughMoney> self = this;
  if (buttonAccept)
    buttonAccept->AddOnClick([self] {
      if (self) self->OnClickAccept();
    });
}

void PopupNotEnoughMoney::OnClickAccept() {
  Handle<PopupNotEnoughMoney> self = this;
  int offered = bonusMoney;
  // the amount is taken now, so a reward that arrives after the popup is gone still pays
  RewardAds::ShowRewardAd([self, offered] {
    MoneyManager::Instance()->BonusCoin(offered, true);
    // The old offer is now paid, so the next showing needs a new amount.
    if (self) self->bonusMoney = EconomySettings::GetRandomBonusCoin();
    CustomEventTracker::Instance()->TriggerEvent("watch_ads_get_coin_when_empty");
  });
  // Without a reward bonusMoney is untouched, and the same amount is offered next time.
  Hide();
}
