#include "games/physics/camera_aspect_fix.h"

#include "platform/render/camera.h"

namespace GameBrainPhysics {

void BrainPhysics_CameraAspectFix::Start() {
  if (height <= 0) return;  // no aspect to keep
  if (Camera* camera = Camera::main()) camera->aspect = width / height;
}

}  // namespace GameBrainPhysics
