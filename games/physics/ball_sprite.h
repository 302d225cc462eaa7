#pragma once
// One ball skin of the catalogue and how it is obtained.

#include <string>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"

namespace GameBrainPhysics {

enum class BuyType : int { None = 0, RewardAds = 1, Money = 2, LuckySpin = 3 };

struct BallSprite {
  SpritePtr sprite;
  BuyType buyType = BuyType::None;
  int cost = 0;  // coins, for Money
};

// Ball key to skin, in catalogue order.
using BallSpriteData = std::vector<std::pair<std::string, BallSprite>>;

}  // namespace GameBrainPhysics
