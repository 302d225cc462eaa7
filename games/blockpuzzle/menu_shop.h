#pragma once
// The helper-item shop and the pre-game shop with its free item.

#include <string>

#include "core/dialog.h"
#include "games/blockpuzzle/shop_item_type.h"

class Image;

namespace SGameBlockPuzzle {

class MenuShop : public Dialog<MenuShop> {
 public:
  Handle<GameObject> panelItems;
  Handle<GameObject> panelIAPItems;
  std::string uiItemShopTemplate;

  static void Show();
  void OnClickBack() { Close(); }

 protected:
  void Start() override;
};

class PopupGameReadyShop : public Dialog<PopupGameReadyShop> {
 public:
  Handle<GameObject> panelItems;
  std::string shopItemUITemplate;
  Handle<GameObject> panelFreeGift;
  Handle<Image> iconFreeGift;
  // An unclaimed free item stays offered at the next showing.
  static inline ShopItemType freeItemType = ShopItemType::None;

  static void Show();
  void OnClickButtonPlay();
  void OnClickButtonHome();
  void OnClickButtonFreeItem();

 protected:
  void Start() override;
};

}  // namespace SGameBlockPuzzle
