#pragma once
// A box or circle in the object's local world units that makes it a pointer target in the
// world. Its drawing order is that of a renderer on the same object, if any.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class PointerCollider2D : public Component {
 public:
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 size{1, 1};      // box
  float radius = 0.5f;  // circle
  Vec2 offset{};

  // Whether a world point lies inside, through the object's current transform.
  bool OverlapPoint(Vec2 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
