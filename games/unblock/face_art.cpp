/*
 * Builds the block-face catalogue from a fixed style table, whose order becomes the order of the
 * returned group. Each style is crossed with the four block kinds, so an entry carries its price
 * terms plus one sprite per shape, drawn through UnBlock_BlockViews.
 */
#include "games/unblock/face_art.h"

#include "games/unblock/block_views.h"
#include "platform/ui/style.h"

namespace Game_UnblockSlide {

namespace {

struct FaceStyle {
  const char* key;
  const char* title;
  Color color;
  int pattern;
  BuyType buyType;
  int cost;
};

// Block kinds in BlockFaceType order: 1x2, 2x1, 1x3, 3x1.
constexpr int kKinds[] = {3, 2, 5, 4};

}  // namespace

BlockFaceDataGroup UnBlock_FaceArt::Catalogue() {
  static const FaceStyle styles[] = {
      {"classic", "Classic", UiPalette::primary, 0, BuyType::None, 0},
      {"smile", "Smiley", UiPalette::warning, 1, BuyType::None, 0},
      {"mint", "Mint Dots", UiPalette::success, 4, BuyType::Money, 300},
      {"candy", "Candy", Rgb(0xFF7AB6), 3, BuyType::Money, 1200},
      {"sleepy", "Sleepy", Rgb(0x5B6BA8), 2, BuyType::RewardAds, 0},
      {"sparkle", "Sparkle", UiPalette::purple, 5, BuyType::LuckySpin, 0},
      {"sunset", "Sunset", UiPalette::accent, 1, BuyType::LuckySpin, 0},
  };
  BlockFaceDataGroup group;
  for (const FaceStyle& style : styles) {
    BlockFaceData data;
    data.buyType = style.buyType;
    data.cost = style.cost;
    data.title = style.title;
    for (int kind : kKinds) {
      // the classic face keeps each shape's own colour
      const Color color = style.pattern == 0 ? UnBlock_BlockViews::ColorOf(kind) : style.color;
      // The name must differ for each face and shape because sprites are kept by it: smile with
      // kind 3 becomes "unblock/face/smile/3". Pushing in kKinds order puts the 1x2 sprite at
      // index 0.
      data.faceSprites.push_back(UnBlock_BlockViews::FaceSprite(
          std::string("unblock/face/") + style.key + "/" + std::to_string(kind), kind, color,
          style.pattern));
    }
    group.emplace_back(style.key, std::move(data));
  }
  return group;
}

}  // namespace Game_UnblockSlide
