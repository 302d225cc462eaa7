/*
 * Connects the home screen's buttons and builds the free-gift box that uses its views. Awake puts
 * the box on the game manager's object and hands it the handles, and giftBox_ remembers it so that
 * OnDestroy can remove it from there. Leaving through the hub button and through back takes the
 * same path, OnBackPressed.
 */
#include "games/unblock/menu_home.h"

#include "economy/popup_free_gift.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/gift_defination_unblock.h"
#include "games/unblock/menu_choose_level.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_MenuHome::Awake() {
  SimpleMenu<UnBlock_MenuHome>::Awake();
  if (!buttonGift) return;
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  // Falls back to this screen's own object when there is no game manager.
  GameObject* host = manager ? manager->gameObject() : gameObject();
  auto* box = host->AddComponent<PopupFreeGift>();
  box->defination = host->AddComponent<GiftDefination_Unblock>();
  box->buttonGift = buttonGift;
  box->popupFreeGift = giftPanel;
  box->buttonClaim = buttonGiftClaim;
  box->buttonCancel = buttonGiftCancel;
  box->labelInfor = labelGift;
  box->iconItem = iconGiftItem;
  box->iconCoin = iconGiftCoin;
  giftBox_ = box;
}

void UnBlock_MenuHome::OnDestroy() {
  // the box goes with its views
  if (PopupFreeGift* box = giftBox_.get()) {
    // The definition is a separate component reached through the box, so it is destroyed first.
    if (FreeGiftDefination* gift = box->defination.get()) ::Destroy(gift);
    ::Destroy(box);
  }
  SimpleMenu<UnBlock_MenuHome>::OnDestroy();
}

void UnBlock_MenuHome::Start() {
  if (Button* play = buttonPlay.get()) {
    play->AddOnClick([] {
      UnBlock_MenuChooseLevel::Show();
      Hide();
    });
  }
  if (Button* hub = buttonHub.get()) hub->AddOnClick([this] { OnBackPressed(); });
}

void UnBlock_MenuHome::OnBackPressed() {
  // the gift panel on this screen is a popup of its own: back closes it first
  GameObject* panel = giftPanel.get();
  if (panel && panel->activeInHierarchy()) {
    // Goes through the cancel button's own click handlers, and the screen itself stays open.
    if (Button* cancel = buttonGiftCancel.get()) cancel->Click();
    return;
  }
  Hide();
  // The callback is optional, and calling an empty std::function would throw.
  if (onLeaveGame) onLeaveGame();
}

}  // namespace Game_UnblockSlide
