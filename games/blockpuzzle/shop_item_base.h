#pragma once
// One helper item in a shop list: icon, name, owned count, cost and its buy button.

#include <string>

#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/engine/game_object.h"

class Button;
class Image;
class Label;

namespace SGameBlockPuzzle {

class ShopItemBase : public Component {
 public:
  Handle<Button> buttonBuy;
  Handle<Label> textAmount;
  Handle<Label> textCost;
  Handle<Image> icon;
  Handle<Label> textName;
  ShopItemType itemType = ShopItemType::None;

  void Init(ShopItemType type);
  // As Init, from the catalogue's `data` rather than the shop's (an entry built aside).
  void InitFrom(ShopItemType type, const ShopItemData& data);
  // Buys one; a short wallet opens the bonus-coin offer.
  void OnClickBuy();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShopItemChangeEvent(const OnShopItemChange& e);
  void RefreshAmount();
  void Show(int cost, const SpritePtr& sprite, const std::string& name);
};

// Builds one entry per catalogue item from `entryTemplate` under `panel`.
void CreateShopEntries(GameObject* panel, const std::string& entryTemplate);

}  // namespace SGameBlockPuzzle
