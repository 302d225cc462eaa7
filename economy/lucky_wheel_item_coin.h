#pragma once
// A prize slot of coins, granted with the congratulation popup; any game's wheel can use it.

#include "economy/lucky_wheel_item.h"

class LuckyWheelItemCoin : public LuckyWheelItem {
 public:
  int CoinValue = 0;

  // The coin picture of the wheel and the amount in N0.
  void InitItem() override;
  void InitItemAside(const SpritePtr& coinIcon) override;
  void ReceiveReward() override;
};
