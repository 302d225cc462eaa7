#pragma once
// A circle collider. Without a radius it fits the object's mesh or sprite (half the larger
// side of its bounds, centred on them), else takes 0.5.

#include <optional>

#include "platform/physics2d/collider_2d.h"

struct CircleCollider2DDef {
  std::optional<float> radius;  // unset: fitted when added
  Vec2 offset{};
  bool isTrigger = false;
  PhysicsMaterial2D material{};
  float density = 1;
};

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(CircleCollider2DDef def = {});
  float radius = 0.5f;  // scaled by the larger of the object's x and y scales

 protected:
  void Awake() override;
  void AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) override;
  bool ShapeChanged() const override { return radius != builtRadius_; }

 private:
  bool fit_ = false;
  float builtRadius_ = 0;
};
