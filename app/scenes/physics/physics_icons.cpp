#include "app/scenes/physics/physics_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/paint_ahead.h"
#include "platform/render/sprite.h"

namespace physics_scene {

namespace {

constexpr int kSize = 128;

// White coverage of `inside` (unit coordinates, y up), 4x supersampled for smooth edges.
std::vector<unsigned char> Paint(bool (*inside)(float, float)) {
  std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int cover = 0;
      for (int s = 0; s < 16; ++s) {
        float u = (x + (s % 4 + 0.5f) / 4) / kSize * 2 - 1;
        float v = 1 - (y + (s / 4 + 0.5f) / 4) / kSize * 2;
        if (inside(u, v)) ++cover;
      }
      unsigned char* p = &rgba[(y * kSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(cover * 255 / 16);
    }
  }
  return rgba;
}

// Painted when first drawn, or ahead while the hub is up.
void Register(const char* name, bool (*inside)(float, float)) {
  if (Sprites::Has(name)) return;
  PaintAhead::Deferred(name, kSize, kSize, 100, {0.5f, 0.5f}, [inside] { return Paint(inside); });
}

bool InStar(float u, float v) {
  // five points; the edge radius swings between the inner and outer radius
  float a = std::atan2(u, v);
  float r = std::hypot(u, v);
  float sector = 2 * std::numbers::pi_v<float> / 5;
  float t = std::fabs(std::remainder(a, sector)) / (sector / 2);
  float outer = 0.96f, inner = 0.42f;
  // between a tip (t = 0) and a notch (t = 1)
  float edge = outer * inner / (outer * t + inner * (1 - t));
  return r <= edge;
}

bool InLock(float u, float v) {
  bool body = std::fabs(u) < 0.62f && v > -0.9f && v < 0.1f;
  float r = std::hypot(u, v - 0.1f);
  bool shackle = v >= 0.1f && r < 0.5f && r > 0.3f;
  bool keyhole =
      std::hypot(u, v + 0.3f) < 0.13f || (std::fabs(u) < 0.06f && v < -0.3f && v > -0.62f);
  return (body && !keyhole) || shackle;
}

// Twelve rays widening outwards, cut off by the circle.
bool InRays(float u, float v) {
  float r = std::hypot(u, v);
  if (r > 0.98f || r < 0.08f) return false;
  float sector = 2 * std::numbers::pi_v<float> / 12;
  float t = std::fabs(std::remainder(std::atan2(u, v), sector)) / (sector / 2);
  return t < 0.45f;
}

}  // namespace

void RegisterPhysicsIcons() {
  Register(kStarSprite, InStar);
  Register(kLockSprite, InLock);
  Register(kRaysSprite, InRays);
}

void PaintPhysicsIconsAhead() {
  RegisterPhysicsIcons();
  for (const char* name : {kStarSprite, kLockSprite, kRaysSprite}) PaintAhead::Request(name);
}

}  // namespace physics_scene
