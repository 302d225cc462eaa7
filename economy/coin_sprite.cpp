#include "economy/coin_sprite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sprite.h"

namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4;  // per axis, for smooth edges

struct Rgba {
  float r, g, b, a;
};

// Inside a five-pointed star of outer radius `outer` centred at the origin.
bool InStar(float x, float y, float outer) {
  const float inner = outer * 0.45f;
  const float pi = 3.14159265f;
  float angle = std::atan2(x, y);  // 0 points up
  float r = std::sqrt(x * x + y * y);
  float sector = 2 * pi / 5;
  float a = std::fmod(angle + 2 * pi, sector) / sector;  // 0..1 within one point
  float t = std::abs(a - 0.5f) * 2;                      // 1 at a tip, 0 between
  // straight edges between tip and notch, in polar form
  float edge = inner + (outer - inner) * t;
  return r <= edge * (0.92f + 0.08f * t);
}

// The colour at a point of the unit square (centre origin, radius 1 = the edge).
Rgba Shade(float x, float y) {
  float r = std::sqrt(x * x + y * y);
  if (r > 1) return {0, 0, 0, 0};
  const Rgba rim{0.80f, 0.52f, 0.07f, 1};
  const Rgba face{1.00f, 0.77f, 0.24f, 1};
  const Rgba groove{0.88f, 0.62f, 0.12f, 1};
  const Rgba star{1.00f, 0.90f, 0.55f, 1};
  if (r > 0.86f) return rim;
  if (r > 0.76f && r < 0.81f) return groove;
  if (InStar(x, y - 0.02f, 0.5f)) return star;
  Rgba c = face;
  // a soft light from the top-left
  float light = std::clamp(0.12f * (-x + y), -0.08f, 0.12f);
  c.r = std::clamp(c.r + light, 0.f, 1.f);
  c.g = std::clamp(c.g + light, 0.f, 1.f);
  c.b = std::clamp(c.b + light, 0.f, 1.f);
  return c;
}

}  // namespace

void CoinSprite::Register() {
  if (Sprites::Has(kName)) return;
  std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          float u = (px + (sx + 0.5f) / kSamples) / kSize * 2 - 1;
          float v = 1 - (py + (sy + 0.5f) / kSamples) / kSize * 2;
          Rgba c = Shade(u * 1.02f, v * 1.02f);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      unsigned char* p = &rgba[(py * kSize + px) * 4];
      // straight alpha: the colour is the covered samples' average
      p[0] = static_cast<unsigned char>(a > 0 ? 255 * r / a : 0);
      p[1] = static_cast<unsigned char>(a > 0 ? 255 * g / a : 0);
      p[2] = static_cast<unsigned char>(a > 0 ? 255 * b / a : 0);
      p[3] = static_cast<unsigned char>(255 * a / (kSamples * kSamples));
    }
  }
  Sprites::FromPixels(kName, kSize, kSize, rgba.data());
}
