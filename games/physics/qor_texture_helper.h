#pragma once
// Pictures of the screen for the physics game: the whole frame as an image, and an image as
// a sprite.

#include "core/singleton.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sprite.h"

class Image;

namespace GameBrainPhysics {

class BrainPhysics_Qor_TextureHelper : public Singleton<BrainPhysics_Qor_TextureHelper> {
 public:
  static constexpr const char* kScreenShotSprite = "physics/screenshot";

  void SetImageAlpha(Image* image, float alpha);
  // The last drawn frame, opaque (RGB, 8 bits a channel, kept in 4 bytes a pixel); false
  // (logged) when nothing draws frames.
  bool GetScreenShot(RgbaImage& out);
  // The whole image as a sprite pivoted at its centre; a missing sprite for an empty image.
  SpritePtr GetSpriteByTexture(const RgbaImage& image);
};

}  // namespace GameBrainPhysics
