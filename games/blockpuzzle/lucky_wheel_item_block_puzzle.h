#pragma once
// A block-puzzle prize slot on the lucky wheel: coins or helper items.

#include "economy/lucky_wheel_item.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

enum class LuckyWheelItemType { Coin = 0, Bomb = 1, Dynamite = 2, Hammer = 3, DoubleCoin = 4 };

class LuckyWheelItem_BlockPuzzle : public LuckyWheelItem {
 public:
  SpritePtr iconSprite;
  int rewardAmount = 0;
  LuckyWheelItemType type = LuckyWheelItemType::Coin;

  void InitItem() override;
  void InitItemAside(const SpritePtr&) override { InitItem(); }  // nothing drawn at random
  void ReceiveReward() override;
};

}  // namespace SGameBlockPuzzle
