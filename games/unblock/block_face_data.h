#pragma once
// A block face skin: one sprite per block shape, and how the player gets it.

#include <string>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"

namespace Game_UnblockSlide {

// Index into a face's sprites.
enum class BlockFaceType { TwoTall = 0, TwoWide = 1, ThreeTall = 2, ThreeWide = 3 };

enum class BuyType { None = 0, RewardAds = 1, Money = 2, LuckySpin = 3 };

struct BlockFaceData {
  std::vector<SpritePtr> faceSprites;  // by BlockFaceType; the preview is TwoWide
  Game_UnblockSlide::BuyType buyType = Game_UnblockSlide::BuyType::None;
  int cost = 0;
  std::string title;  // shown in the shop

  SpritePtr Preview() const {
    return faceSprites.size() > 1 ? faceSprites[static_cast<size_t>(BlockFaceType::TwoWide)]
                                  : nullptr;
  }
};

// Face key to face, in the order the scene defines.
using BlockFaceDataGroup = std::vector<std::pair<std::string, BlockFaceData>>;

}  // namespace Game_UnblockSlide
