#pragma once
// The picture of the last completed level: taken from the drawn frame when the completion
// flash has faded, shown by the end screen.

#include "core/singleton.h"
#include "platform/engine/sequence.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sprite.h"

class Label;

namespace GameBrainPhysics {

class BrainPhysics_GameFeaturesManager : public SingletonMono<BrainPhysics_GameFeaturesManager> {
 public:
  RgbaImage screenShotImage;
  // The playing screen's mission label; it carries the (empty) share watermark in the shot.
  Handle<Label> missionText;

  // Waits for the current frame to be drawn, then keeps it in screenShotImage. Run it nested
  // in the caller's sequence.
  Sequence TakeFullScreenShot();
  // screenShotImage as a sprite pivoted at its centre; made once for each shot taken (ahead,
  // while the flash's last half second plays, or by the end screen that shows it).
  SpritePtr GetScreenShotLevel();

 private:
  int shotNumber_ = 0;  // shots taken
  SpritePtr shotSprite_;
  int shotSpriteNumber_ = -1;
  const unsigned char* shotSpritePixels_ = nullptr;
};

}  // namespace GameBrainPhysics
