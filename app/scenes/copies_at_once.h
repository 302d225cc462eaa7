#pragma once
// Scaled copies of what a canvas draws, made at once by drawing its graphics into nothing in
// the frame a screen opens without a fade (ViewAside makes them ahead, a few a step), so that its
// first frame draws from copies as every later one does rather than stretching each picture once.

#include <memory>

#include "platform/render/scaled_textures.h"

class GameObject;

namespace CopiesAtOnce {

// Every copy `canvas` (up, or built aside) draws, made now (those made before are found) and
// held while the result lives. Nothing without a renderer.
std::unique_ptr<ScaledTextures::Held> Of(GameObject* canvas);

}  // namespace CopiesAtOnce
