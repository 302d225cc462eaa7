#pragma once
// Turns its object steadily on real time, from wherever it stands each time it shows.

#include "platform/engine/game_object.h"

namespace GameBrainPhysics {

class BrainPhysics_AutoRotate : public Component {
 public:
  Vec3 angle;  // degrees per second about x, y and z

 protected:
  void Update() override;
};

}  // namespace GameBrainPhysics
