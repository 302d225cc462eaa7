#pragma once
// A box collider. Without a size it fits the object's mesh or sprite bounds (and centres on
// them), else takes 1x1.

#include <optional>

#include "platform/physics2d/collider_2d.h"

struct BoxCollider2DDef {
  std::optional<Vec2> size;  // unset: fitted when added
  Vec2 offset{};
  bool isTrigger = false;
  PhysicsMaterial2D material{};
  float density = 1;
};

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(BoxCollider2DDef def = {});
  Vec2 size{1, 1};  // in the object's local units

 protected:
  void Awake() override;
  void AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) override;
  bool ShapeChanged() const override { return size != builtSize_; }

 private:
  bool fit_ = false;
  Vec2 builtSize_{};
};
