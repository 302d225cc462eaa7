#pragma once
// The primary pointer as the physics game reads it each frame, in world units. The game reads
// the real input through the main camera; the level verifier scripts it.

#include <functional>

#include "platform/engine/math.h"

namespace GameBrainPhysics {

struct PointerFrame {
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // came up this frame
  Vec2 world{};
};

using PointerSource = std::function<PointerFrame()>;

// The real pointer through Camera::main(); a frame with no camera reads as untouched.
PointerFrame ReadInputPointer();

}  // namespace GameBrainPhysics
