/*
 * White icons are rasterised from point-in-shape tests and registered as sprites by name. Paint
 * samples a test over the whole bitmap and stores the share of hits as alpha; Speaker, Arc and
 * Cross are such tests, and Register joins them with "or" into the two pictures.
 */
#include "app/scenes/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/sprite.h"

namespace icons {

namespace {

constexpr int kSize = 128;
// With 4 by 4 samples a pixel has 17 possible alphas: 8 hits of 16 give 255 * 8 / 16 = 127.
constexpr int kSamples = 4;  // per axis, for smooth edges

// Rasterises a shape given as "is this point inside", in a unit square with y up.
void Paint(const char* name, const std::function<bool(float, float)>& inside) {
  std::vector<unsigned char> rgba(kSize * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          float u = (x + (sx + 0.5f) / kSamples) / kSize;
          // Rows count downwards but v grows upwards, so row 0 lands just below v = 1.
          float v = 1 - (y + (sy + 0.5f) / kSamples) / kSize;
          if (inside(u, v)) ++hits;
        }
      }
      rgba[(y * kSize + x) * 4 + 3] =
          static_cast<unsigned char>(255 * hits / (kSamples * kSamples));
    }
  }
  Sprites::FromPixels(name, kSize, kSize, rgba.data());
}

bool Speaker(float u, float v) {
  bool box = u >= 0.12f && u <= 0.3f && v >= 0.38f && v <= 0.62f;
  // the cone widens from the box to the right
  float t = (u - 0.3f) / 0.22f;
  // The half height starts at the box's 0.12 and reaches 0.36 at u = 0.52.
  bool cone = t >= 0 && t <= 1 && std::abs(v - 0.5f) <= 0.12f + 0.24f * t;
  return box || cone;
}

bool Arc(float u, float v, float radius, float width) {
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy);
  // Keeps only the ring's right-hand part, within about 48 degrees of the horizontal.
  return dx > 0.08f && std::abs(r - radius) <= width / 2 && std::abs(dy) < dx * 1.1f;
}

bool Cross(float u, float v) {
  float cx = u - 0.78f, cy = v - 0.5f;
  bool inBox = std::abs(cx) <= 0.13f && std::abs(cy) <= 0.13f;
  return inBox && (std::abs(cx - cy) <= 0.045f || std::abs(cx + cy) <= 0.045f);
}

}  // namespace

void Register() {
  if (Sprites::Has(kSoundOn)) return;
  Paint(kSoundOn, [](float u, float v) {
    return Speaker(u, v) || Arc(u, v, 0.2f, 0.06f) || Arc(u, v, 0.34f, 0.06f);
  });
  Paint(kSoundOff, [](float u, float v) { return Speaker(u, v) || Cross(u, v); });
}

}  // namespace icons
