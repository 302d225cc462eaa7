/*
 * Captures the screen into the caller's image and turns an image into a sprite, which is
 * registered under the one name kScreenShotSprite.
 */
#include "games/physics/qor_texture_helper.h"

#include "platform/render/screen_capture.h"
#include "platform/ui/image.h"

namespace GameBrainPhysics {

void BrainPhysics_Qor_TextureHelper::SetImageAlpha(Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

bool BrainPhysics_Qor_TextureHelper::GetScreenShot(RgbaImage& out) {
  if (!ScreenCapture::CaptureScreenshotAsImage(out)) return false;
  // Alpha is the last of each pixel's four bytes, so indices 3, 7, 11 and so on are set to fully
  // opaque.
  for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return true;
}

SpritePtr BrainPhysics_Qor_TextureHelper::GetSpriteByTexture(const RgbaImage& image) {
  if (image.empty()) return Sprites::Get(kScreenShotSprite);  // logs once, draws nothing
  return Sprites::FromPixels(kScreenShotSprite, image.width, image.height, image.pixels.data());
}

}  // namespace GameBrainPhysics
