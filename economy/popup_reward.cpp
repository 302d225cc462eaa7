/*
 * Announces a reward that has already been paid. Show fills the view and stores the caller's
 * action; the claim button, which also serves as the back button, runs that action and closes the
 * popup. Prepare creates the hidden instance in advance for callers that check for one before
 * showing.
 */
#include "economy/popup_reward.h"

#include "core/sound_manager.h"
#include "economy/reward_ads.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void PopupReward::Show(SpritePtr sprite, const std::string& text, bool IsCoin,
                       std::function<void()> onClaimSuccess) {
  Open();
  PopupReward* popup = Instance();
  if (!popup) return;
  if (popup->iconCoin) popup->iconCoin->gameObject()->SetActive(IsCoin);
  if (popup->iconItem) {
    popup->iconItem->gameObject()->SetActive(!IsCoin);
    // Without a sprite the item icon keeps its earlier picture.
    if (sprite) popup->iconItem->sprite = std::move(sprite);
  }
  if (popup->textItem) popup->textItem->SetText(text);
  // Replaces the action of an earlier showing, even with an empty one, so an old action cannot run
  // for this reward.
  popup->OnClaimSuccess = std::move(onClaimSuccess);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::CongratsReward);
}

void PopupReward::Hide() {
  RewardAds::HideAllBanerAds();
  Close();
}

void PopupReward::Prepare() {
  if (Instance()) return;
  MenuManager* manager = MenuManager::Instance();
  // Without a menu manager or a template for this popup there is nothing to build from, so no
  // instance is made.
  if (!manager || !manager->GetDialogTemplate<PopupReward>()) return;
  if (PopupReward* popup = manager->CreateDialog<PopupReward>()) {
    popup->gameObject()->SetActive(false);
  }
}

void PopupReward::Awake() {
  Dialog<PopupReward>::Awake();
  Handle<PopupReward> self = this;
  if (buttonClaim)
    buttonClaim->AddOnClick([self] {
      if (self) self->OnClickClaim();
    });
  backButton = buttonClaim;  // back claims: a reward is never dropped
}

void PopupReward::OnClickClaim() {
  // the action runs once, even if the button is pressed again during the hide transition
  std::function<void()> action = std::move(OnClaimSuccess);
  // A moved-from std::function has no guaranteed state, so it is emptied explicitly, and before
  // the action runs.
  OnClaimSuccess = nullptr;
  if (action) action();
  Hide();
}
