#include "games/unblock/button_shop.h"

#include "games/unblock/menu_shop_item.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_ButtonShop::Start() {
  if (Button* button = GetComponent<Button>()) {
    button->AddOnClick([] { UnBlock_MenuShopItem::Show(); });
  }
}

}  // namespace Game_UnblockSlide
