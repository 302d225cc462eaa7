#pragma once
// Ball skins drawn by code: a disc with a pattern, shading and a soft highlight, made once
// at a size that stays crisp on the largest screens. Also the shipped catalogue of skins.

#include <string>
#include <vector>

#include "games/physics/ball_sprite.h"
#include "platform/engine/math.h"

namespace GameBrainPhysics {

enum class BallPattern { Plain, Stripes, Halves, Dots, Ring, Star };

struct BallLook {
  BallPattern pattern = BallPattern::Plain;
  Color base;
  Color accent;
};

class BrainPhysics_BallArt {
 public:
  static constexpr int kTextureSize = 256;

  // The skin's sprite, registered as "physics/ball/<key>"; one world unit across. Its pixels
  // are painted when it is first drawn.
  static SpritePtr Draw(const std::string& key, const BallLook& look);
  // "physics/ball/<key>".
  static std::string SpriteName(const std::string& key);
  // The skins of these catalogue keys are painted on a worker, ahead of the level that shows
  // them.
  static void PaintSkinsAhead(const std::vector<std::string>& keys);
  // The skin's RGBA pixels, kTextureSize square, row major.
  static std::vector<unsigned char> Pixels(const BallLook& look);
  // The shipped skins, in shop order.
  static BallSpriteData Catalogue();
  // The two fallback skins for balls without a usable one.
  static std::vector<SpritePtr> DefaultSprites();
};

}  // namespace GameBrainPhysics
