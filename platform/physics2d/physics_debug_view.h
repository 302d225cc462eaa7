#pragma once
// Draws every collider of the world as an outline, for looking at levels while building
// them: static green, dynamic orange, kinematic blue; triggers and sleeping bodies paler.
// Add it to any object; its sortingOrder puts it in front of the scene by default.

#include "platform/render/renderer_2d.h"

class PhysicsDebugView : public Renderer2D {
 public:
  PhysicsDebugView() { sortingOrder = 10000; }
  float lineWidthPixels = 2;
  void Draw(Painter& painter, const Affine2& worldToPixels) override;
};
