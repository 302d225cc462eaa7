#pragma once
// Scaled copies of what a canvas draws, made at once by drawing its graphics into nothing:
// ahead of a screen (a few graphics a step) or in the frame a screen opens without a fade,
// so that its first frame draws from copies as every later one does rather than stretching
// each picture once.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/scaled_textures.h"
#include "platform/ui/ui_tree.h"

class GameObject;

namespace CopiesAtOnce {

// Draws `nodes` from `next` on, until `count` are drawn or, when `oneCopy`, one of them made
// a copy; the copies made are held by `copies`.
void Draw(const std::vector<UiNode>& nodes, size_t& next, size_t count, bool oneCopy,
          ScaledTextures::Held& copies);
// Every copy `canvas` (up, or built aside) draws, made now (those made before are found) and
// held while the result lives. Nothing without a renderer.
std::unique_ptr<ScaledTextures::Held> Of(GameObject* canvas);

}  // namespace CopiesAtOnce
