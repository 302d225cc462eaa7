#pragma once
// The helper-item inventory (one stored count per item), its catalogue with costs from the
// remote settings, buying with coins and the first-time gift.

#include <string>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "games/blockpuzzle/shop_item_type.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class ShopItemData {
 public:
  SpritePtr icon;
  int cost = 0;
  std::string ItemUIIngame;  // template of the in-game button
  std::string name;
};

// Catalogue order is the order of every list built from it.
using ShopItemDataGroup = std::vector<std::pair<ShopItemType, ShopItemData>>;

class ShopManager : public SingletonMono<ShopManager> {
 public:
  ShopItemDataGroup shopItemDataGroup;

  static int GetItemAmount(ShopItemType type);
  // Count = max(0, count + amount), stored; raises OnShopItemChange (type, amount).
  static void AddItem(ShopItemType type, int amount);
  // Takes `cost` coins and adds one; false (nothing changes) when the wallet is short.
  static bool BuyItem(ShopItemType type, int cost);
  static bool IsHaveItem(ShopItemType type) { return GetItemAmount(type) > 0; }
  // The largest int for a type without entry.
  int GetCostItem(ShopItemType type) const;
  SpritePtr GetItemIcon(ShopItemType type) const;
  std::string GetItemname(ShopItemType type) const;
  // Uniform over the catalogue; None when it is empty.
  ShopItemType GetRandomItem() const;
  const ShopItemData* Find(ShopItemType type) const;

  // The first-time gift (once ever), then the costs from the settings.
  void SetUp();
  // Sets the costs of `group`'s items from the settings, as SetUp does.
  static void ApplyCosts(ShopItemDataGroup& group);

 protected:
  void Start() override { SetUp(); }

 private:
  bool setUp_ = false;
};

}  // namespace SGameBlockPuzzle
