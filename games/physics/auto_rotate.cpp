#include "games/physics/auto_rotate.h"

#include "platform/engine/time.h"

namespace GameBrainPhysics {

// Updates run only while the object shows, so hiding it pauses the turn and showing it
// again starts it anew.
void BrainPhysics_AutoRotate::Update() {
  float dt = Time::unscaledDeltaTime();
  transform().SetLocalEulerAngles(transform().localEulerAngles() +
                                  Vec3{angle.x * dt, angle.y * dt, angle.z * dt});
}

}  // namespace GameBrainPhysics
