/*
 * Opens the shop on a click, and ties the shop's advance preparation to this component's enabled
 * state: requested on enable, dropped on disable.
 */
#include "games/unblock/button_shop.h"

#include "games/unblock/face_shop_ahead.h"
#include "games/unblock/menu_shop_item.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_ButtonShop::Start() {
  if (Button* button = GetComponent<Button>()) {
    button->AddOnClick([] { UnBlock_MenuShopItem::Show(); });
  }
}

void UnBlock_ButtonShop::OnEnable() {
  UnBlock_FaceShopAhead::Request();
}

void UnBlock_ButtonShop::OnDisable() {
  UnBlock_FaceShopAhead::Drop();
}

}  // namespace Game_UnblockSlide
