#pragma once
// On a screen that carries a native ad: the ad shows while the screen is open and goes with it.

#include "platform/engine/game_object.h"

namespace GameBrainPhysics {

class BrainPhysics_NativeAdOwner : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace GameBrainPhysics
