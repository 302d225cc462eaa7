#pragma once
// The physics game's wheel slot: coins, or any ball skin of the catalogue.

#include <string>

#include "economy/lucky_wheel_item.h"

class BrainPhysics_LuckyWheelItem : public LuckyWheelItem {
 public:
  enum class ItemType { Coin = 0, Decorate = 1 };

  ItemType itemType = ItemType::Coin;
  int CoinValue = 0;
  std::string itemKey;

  void InitItem() override;
  void ReceiveReward() override;
};
