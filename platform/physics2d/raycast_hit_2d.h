#pragma once
// The result of a cast: empty (false) when nothing was hit. The collider pointer is valid for
// the current frame only; keep a Handle to hold on to it.

#include "platform/engine/math.h"

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};     // on the surface that was hit
  Vec2 normal{};    // of that surface, pointing back at the caster
  Vec2 centroid{};  // where the cast shape's centre was at the hit
  float distance = 0;
  float fraction = 0;  // of the cast's length
  explicit operator bool() const { return collider != nullptr; }
};
