#pragma once
// Gives the main camera the aspect the board is laid out for, so a narrower screen still
// shows both walls.

#include "platform/engine/game_object.h"

namespace GameBrainPhysics {

class BrainPhysics_CameraAspectFix : public Component {
 public:
  float width = 1280;
  float height = 720;

 protected:
  void Start() override;
};

}  // namespace GameBrainPhysics
