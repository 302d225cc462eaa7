#pragma once
// An open chain of two-sided segments through `points` (object-local), for walls, floors and
// drawn lines. Fewer than two points make no shape.

#include <vector>

#include "platform/physics2d/collider_2d.h"

struct EdgeCollider2DDef {
  std::vector<Vec2> points;
  Vec2 offset{};
  bool isTrigger = false;
  PhysicsMaterial2D material{};
};

class EdgeCollider2D : public Collider2D {
 public:
  explicit EdgeCollider2D(EdgeCollider2DDef def = {});
  std::vector<Vec2> points;

 protected:
  void AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) override;
  bool ShapeChanged() const override { return points != builtPoints_; }

 private:
  std::vector<Vec2> builtPoints_;
};
