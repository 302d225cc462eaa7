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
  // screenShotImage as a sprite pivoted at its centre.
  SpritePtr GetScreenShotLevel() const;
};

}  // namespace GameBrainPhysics
