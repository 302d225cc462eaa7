#pragma once
// Base of world renderers: drawn before the UI, by (sortingOrder, hierarchy order).

#include "platform/engine/game_object.h"
#include "platform/render/affine.h"

class Painter;

class Renderer2D : public Component {
 public:
  int sortingOrder = 0;
  // Draws with `worldToPixels`, the camera's map from world units to pixels.
  virtual void Draw(Painter& painter, const Affine2& worldToPixels) = 0;
};
