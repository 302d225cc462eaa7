/*
 * Reads mouse button 0 and the mouse position, converted to world x and y by the main camera. The
 * camera is checked first, so without one the buttons read as untouched too.
 */
#include "games/physics/pointer_source.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace GameBrainPhysics {

PointerFrame ReadInputPointer() {
  PointerFrame frame;
  Camera* camera = Camera::main();
  if (!camera) return frame;
  frame.down = Input::GetMouseButtonDown(0);
  frame.held = Input::GetMouseButton(0);
  frame.up = Input::GetMouseButtonUp(0);
  Vec2 screen = Input::mousePosition();
  Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  frame.world = {world.x, world.y};
  return frame;
}

}  // namespace GameBrainPhysics
