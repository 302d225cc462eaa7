/*
 * Shows the shop suggestion; accepting runs the game's opener, if one is set, and then closes the
 * dialog.
 */
#include "economy/popup_go_to_shop.h"

#include "economy/reward_ads.h"
#include "platform/ui/button.h"

void PopupGoToShop::Show() {
  Open();
  RewardAds::HideAllBanerAds();
}

void PopupGoToShop::Awake() {
  Dialog<PopupGoToShop>::Awake();
  if (buttonAccept)
    buttonAccept->AddOnClick([] {
      // The copy stays valid even if the call replaces openShop.
      std::function<void()> open = openShop;
      if (open) open();
      Hide();
    });
  if (buttonCancel) buttonCancel->AddOnClick([] { Hide(); });
  backButton = buttonCancel;
}
