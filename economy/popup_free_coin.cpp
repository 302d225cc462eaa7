/*
 * Offers a random gift in return for a rewarded video. Each showing draws a gift, and the claim
 * button asks for the video, whose reward callback pays it out and closes the popup. Drawing and
 * paying both go to the gift definition when there is one, otherwise to the coin fallback, so the
 * two steps must make the same choice.
 */
#include "economy/popup_free_coin.h"

#include "analytics/custom_event_tracker.h"
#include "economy/economy_settings.h"
#include "economy/money_manager.h"
#include "economy/reward_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void PopupFreeCoin::Show() {
  Open();
  PopupFreeCoin* popup = Instance();
  if (!popup) return;
  // Runs on every showing, so an unclaimed coin amount is replaced by a new draw.
  popup->CreateRandomGift();
  RewardAds::HideAllBanerAds();
}

void PopupFreeCoin::Awake() {
  Dialog<PopupFreeCoin>::Awake();
  if (defination) defination->Init(labelInfor.get(), iconItem.get(), iconCoin.get());
  if (buttonCancel) buttonCancel->AddOnClick([] { Hide(); });
  backButton = buttonCancel;
  Handle<PopupFreeCoin> self = this;
  if (buttonClaim)
    buttonClaim->AddOnClick([self] {
      if (self) self->OnClickClaim();
    });
}

void PopupFreeCoin::CreateRandomGift() {
  if (defination) {
    defination->CreateRandomGift();
    return;
  }
  giftType = FreeGiftItemType::Coin;
  coinValue = EconomySettings::GetRandomBonusCoin();
  if (iconCoin) iconCoin->gameObject()->SetActive(true);
  if (iconItem) iconItem->gameObject()->SetActive(false);
  if (labelInfor) labelInfor->SetText("+" + std::to_string(coinValue) + " coin");
}

void PopupFreeCoin::ClaimGift() {
  if (defination) {
    defination->ClaimGift();
    return;
  }
  // Pays the coinValue that CreateRandomGift put on the label, so the player receives the amount
  // shown.
  MoneyManager::Instance()->BonusCoin(coinValue, true);
}

void PopupFreeCoin::OnClickClaim() {
  Handle<PopupFreeCoin> self = this;
  RewardAds::ShowRewardAd([self] {
    // The callback can run well after the click, so the popup is tested before use.
    if (!self) return;
    self->ClaimGift();
    Hide();
    CustomEventTracker::Instance()->TriggerEvent("watch_ads_get_coin");
  });
}
