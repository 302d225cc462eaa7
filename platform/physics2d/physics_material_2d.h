#pragma once
// Surface of a collider: friction and bounciness (0 dead, 1 fully elastic).

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
  bool operator==(const PhysicsMaterial2D&) const = default;
};
