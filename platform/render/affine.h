#pragma once
// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Composes the transforms of the
// scene and UI trees into one map per drawn object.

#include <cmath>
#include <numbers>

#include "platform/engine/math.h"

class Transform;

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2 RotateDegrees(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o) applies o first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  // A degenerate map (zero scale) inverts to the identity's neighbour: nothing can hit it.
  bool Invert(Affine2& out) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
  bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

  // Position, Euler z and scale of one transform level.
  static Affine2 Local(Vec3 position, float eulerZ, Vec3 scale) {
    return Translate(position.x, position.y) * RotateDegrees(eulerZ) * Scale(scale.x, scale.y);
  }
  // The full chain of a scene transform, local to world.
  static Affine2 World(const Transform& transform);
};
