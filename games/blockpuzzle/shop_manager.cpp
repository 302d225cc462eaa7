/*
 * Keeps the count of each helper item in the player preferences, under the type's name, and the
 * catalogue of costs, icons and names in memory. Every count change goes through AddItem, which
 * stores first and then raises the event, so listeners that read the count back see the new value.
 * SetUp has to run before the catalogue's costs match the settings.
 */
#include "games/blockpuzzle/shop_manager.h"

#include <algorithm>
#include <climits>

#include "analytics/custom_event_tracker.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/settings.h"
#include "platform/engine/random.h"

namespace SGameBlockPuzzle {

int ShopManager::GetItemAmount(ShopItemType type) {
  return std::max(0, PlayerPrefs::GetInt(ShopItemTypeName(type), 0));
}

void ShopManager::AddItem(ShopItemType type, int amount) {
  if (type == ShopItemType::None) return;
  // The sum is taken in 64 bits so that a full count cannot overflow: INT_MAX plus 1 is clamped
  // back to INT_MAX, and 0 minus 1 to 0.
  const long long count = static_cast<long long>(GetItemAmount(type)) + amount;
  PlayerPrefs::SetInt(ShopItemTypeName(type),
                      static_cast<int>(std::clamp<long long>(count, 0, INT_MAX)));
  OnShopItemChange change;
  change.type = type;
  // This is the requested change, not the clamped one: taking 1 from a count of 0 stores 0 but
  // reports -1.
  change.amount = amount;
  EventManager::Instance()->TriggerEvent(change);
}

bool ShopManager::BuyItem(ShopItemType type, int cost) {
  if (!BlockPuzzle_MoneyManager::IsEnoughMoneyToBuy(cost)) return false;
  BlockPuzzle_MoneyManager::AddMoney(-cost);
  AddItem(type, 1);
  CustomEventTracker::Instance()->TriggerEvent("buy_item_support");
  return true;
}

const ShopItemData* ShopManager::Find(ShopItemType type) const {
  for (const auto& [t, data] : shopItemDataGroup) {
    // The pointer leads into the catalogue vector, so it must not be kept across a change to the
    // catalogue.
    if (t == type) return &data;
  }
  return nullptr;
}

int ShopManager::GetCostItem(ShopItemType type) const {
  const ShopItemData* data = Find(type);
  // An unknown type gets a price no ordinary wallet can meet, instead of a free 0.
  return data ? data->cost : INT_MAX;
}

SpritePtr ShopManager::GetItemIcon(ShopItemType type) const {
  const ShopItemData* data = Find(type);
  return data ? data->icon : nullptr;
}

std::string ShopManager::GetItemname(ShopItemType type) const {
  const ShopItemData* data = Find(type);
  return data ? data->name : std::string();
}

ShopItemType ShopManager::GetRandomItem() const {
  if (shopItemDataGroup.empty()) return ShopItemType::None;
  return shopItemDataGroup[static_cast<size_t>(
                               Random::Range(0, static_cast<int>(shopItemDataGroup.size())))]
      .first;
}

void ShopManager::SetUp() {
  // A direct call may come ahead of Start; the second call then does nothing.
  if (setUp_) return;
  setUp_ = true;
  const GameBlockPuzzleSettings& settings = Settings();
  if (PlayerPrefManager::IsFirstTimePlay()) {
    // Marked before the gifts are added, so an interruption between them cannot grant the gift
    // twice.
    PlayerPrefManager::SetFirstTimePlayDone();
    for (ShopItemType type :
         {ShopItemType::ShopItemBomb, ShopItemType::ShopItemDoubleCoin,
          ShopItemType::ShopItemHorizontalExp, ShopItemType::ShopItemDestroyCrossLine}) {
      AddItem(type, settings.numbers_gift_first_time);
    }
  }
  ApplyCosts(shopItemDataGroup);
}

void ShopManager::ApplyCosts(ShopItemDataGroup& group) {
  // Settings without a cost record fall back to the defaults of ItemHelperCosts.
  const ItemHelperCosts costs = Settings().cost_items.value_or(ItemHelperCosts{});
  for (auto& [type, data] : group) {
    switch (type) {
      case ShopItemType::ShopItemBomb:
        data.cost = costs.CostBomb;
        break;
      case ShopItemType::ShopItemDoubleCoin:
        data.cost = costs.CostDoubleCoin;
        break;
      case ShopItemType::ShopItemHorizontalExp:
        data.cost = costs.CostHorizontalExp;
        break;
      case ShopItemType::ShopItemDestroyCrossLine:
        data.cost = costs.CostCrossLine;
        break;
      case ShopItemType::None:
        break;
    }
  }
}

}  // namespace SGameBlockPuzzle
