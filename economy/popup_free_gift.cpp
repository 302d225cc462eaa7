/*
 * Runs the gift box as a cycle. The first press on the box grants coins and then opens the panel;
 * later presses only reopen it until the gift is claimed. A claim needs a rewarded video, after
 * which NextGift draws another gift and hides the button for the interval. Cancelling changes
 * nothing but the panel's visibility.
 */
#include "economy/popup_free_gift.h"

#include <typeinfo>

#include "analytics/custom_event_tracker.h"
#include "economy/economy_settings.h"
#include "economy/reward_ads.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"

void PopupFreeGift::Start() {
  if (!defination) return;
  // the base itself hands out nothing: a game's own definition is needed
  const FreeGiftDefination& kind = *defination.get();
  // typeid compares the exact dynamic type, so a class derived from the base passes.
  if (typeid(kind) == typeid(FreeGiftDefination)) {
    Log::Error("Gift Defination is empty!");
    return;
  }
  // Set only after both checks; the click handlers test it before they use the definition.
  active_ = true;
  defination->Init(labelInfor.get(), iconItem.get(), iconCoin.get());
  Handle<PopupFreeGift> self = this;
  if (buttonGift)
    buttonGift->AddOnClick([self] {
      if (self) self->OnClickGift();
    });
  if (buttonClaim)
    buttonClaim->AddOnClick([self] {
      if (self) self->OnClickClaim();
    });
  if (buttonCancel)
    buttonCancel->AddOnClick([self] {
      if (self) self->OnClickCancel();
    });
  if (popupFreeGift) popupFreeGift->SetActive(false);
  // the first gift of a run needs no waiting
  NextGift(false);
}

void PopupFreeGift::OnClickGift() {
  if (!active_) return;
  RewardAds::HideAllBanerAds();
  if (IsShowed) {
    OpenPanel();
    return;
  }
  RewardAds::ShowInterstitialAd(true);
  Handle<PopupFreeGift> self = this;
  // Set before the coins are granted, so a second press while the grant is still finishing opens
  // the panel instead of paying again.
  IsShowed = true;
  defination->GiveFreeCoin([self] {
    if (self) self->OpenPanel();
  });
  CustomEventTracker::Instance()->TriggerEvent("open_gift_box");
}

void PopupFreeGift::OnClickClaim() {
  if (!active_) return;
  Handle<PopupFreeGift> self = this;
  RewardAds::ShowRewardAd([self] {
    // The reward may arrive late, so both the box and its definition are tested again.
    if (!self || !self->defination) return;
    self->defination->ClaimGift();
    self->ClosePanel();
    // Comes after ClaimGift because it draws a new gift, which would otherwise replace the one
    // being claimed.
    self->NextGift(true);
    CustomEventTracker::Instance()->TriggerEvent("claim_gift_box");
  });
}

void PopupFreeGift::OnClickCancel() {
  ClosePanel();  // the gift stays for the next press
}

void PopupFreeGift::OpenPanel() {
  RewardAds::HideAllBanerAds();
  if (popupFreeGift) popupFreeGift->SetActive(true);
}

void PopupFreeGift::ClosePanel() {
  if (popupFreeGift) popupFreeGift->SetActive(false);
}

void PopupFreeGift::NextGift(bool wait) {
  IsShowed = false;
  defination->CreateRandomGift();
  // A wait left from an earlier claim would bring the button back before the new interval is over.
  if (wait_) StopSequence(wait_);
  wait_ = {};
  if (!wait) {
    if (buttonGift) buttonGift->gameObject()->SetActive(true);
    return;
  }
  if (buttonGift) buttonGift->gameObject()->SetActive(false);
  wait_ = StartSequence(ShowButtonLater(EconomySettings::Game().IntervalFreeGiftBox));
}

Sequence PopupFreeGift::ShowButtonLater(float seconds) {
  co_await WaitForSecondsRealtime(seconds);
  // The wait is over, so the handle is dropped and NextGift has no finished sequence to stop.
  wait_ = {};
  if (buttonGift) buttonGift->gameObject()->SetActive(true);
}
