#include "economy/wheel_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/style.h"

namespace {

constexpr float kPi = 3.14159265f;

// Paints a sprite from a colour function over [-1, 1]^2 (y up), 2x2 samples a pixel.
void Paint(const std::string& name, int size, const std::function<Color(float, float)>& shade) {
  std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4, 0);
  constexpr int kSamples = 2;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          float u = (px + (sx + 0.5f) / kSamples) / size * 2 - 1;
          float v = 1 - (py + (sy + 0.5f) / kSamples) / size * 2;
          Color c = shade(u, v);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      unsigned char* p = &rgba[(static_cast<size_t>(py) * size + px) * 4];
      p[0] = static_cast<unsigned char>(a > 0 ? 255 * r / a : 0);
      p[1] = static_cast<unsigned char>(a > 0 ? 255 * g / a : 0);
      p[2] = static_cast<unsigned char>(a > 0 ? 255 * b / a : 0);
      p[3] = static_cast<unsigned char>(255 * a / (kSamples * kSamples));
    }
  }
  Sprites::FromPixels(name, size, size, rgba.data());
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Degrees in [0, 360).
float Wrap(float degrees) {
  float d = std::fmod(degrees, 360.f);
  return d < 0 ? d + 360 : d;
}

}  // namespace

float WheelArt::SlotAngle(int index, int count) {
  if (count <= 0) return 270;
  return Wrap(270.f - 360.f / count * index);
}

std::string WheelArt::Face(int slotCount) {
  std::string name = "wheel/face/" + std::to_string(slotCount);
  if (Sprites::Has(name)) return name;
  const Color colors[] = {UiPalette::primary, UiPalette::accent, UiPalette::success,
                          UiPalette::warning, UiPalette::danger, UiPalette::purple};
  const Color rim = Rgb(0x2E3A59);
  const Color gold = UiPalette::warning;
  int count = std::max(slotCount, 1);
  float span = 360.f / count;
  Paint(name, 768, [&](float u, float v) -> Color {
    float r = std::sqrt(u * u + v * v);
    if (r > 1) return {0, 0, 0, 0};
    if (r > 0.93f) return rim;
    if (r > 0.905f) return gold;
    float angle = Wrap(std::atan2(v, u) * 180 / kPi);
    // slot i spans SlotAngle(i) +- span / 2; find the slot whose span holds the angle
    float fromFirst = Wrap(270.f + span / 2 - angle);
    int slot = static_cast<int>(fromFirst / span) % count;
    float within = std::fmod(fromFirst, span);
    // thin white spokes between slots
    float edgeDistance = std::min(within, span - within) * kPi / 180 * r;
    if (edgeDistance < 0.008f) return UiPalette::surface;
    Color c = colors[slot % 6];
    if (count % 6 != 0 && slot == count - 1 && slot % 6 == 0) c = colors[3];  // no equal pair
    // lighter towards the middle, a soft band near the rim
    return Mix(c, UiPalette::surface, 0.18f * (1 - r));
  });
  return name;
}

std::string WheelArt::Ring() {
  const std::string name = "wheel/ring";
  if (Sprites::Has(name)) return name;
  constexpr int kLights = 24;
  Paint(name, 512, [](float u, float v) -> Color {
    float r = std::sqrt(u * u + v * v);
    float angle = std::atan2(v, u);
    float step = 2 * kPi / kLights;
    float nearest = std::round(angle / step) * step;
    float lx = 0.93f * std::cos(nearest), ly = 0.93f * std::sin(nearest);
    float d = std::sqrt((u - lx) * (u - lx) + (v - ly) * (v - ly));
    if (d < 0.035f) return Rgb(0xFFF4C2);
    if (d < 0.07f) return Rgb(0xFFE27A, 0.55f * (1 - (d - 0.035f) / 0.035f));
    if (std::abs(r - 0.93f) < 0.012f) return Rgb(0xFFFFFF, 0.35f);
    return {0, 0, 0, 0};
  });
  return name;
}

std::string WheelArt::Pointer() {
  const std::string name = "wheel/pointer";
  if (Sprites::Has(name)) return name;
  // a rounded drop pointing down, red with a white edge
  Paint(name, 128, [](float u, float v) -> Color {
    float cy = 0.35f, radius = 0.55f;
    auto inside = [&](float grow) {
      float dx = u, dy = v - cy;
      if (dx * dx + dy * dy <= (radius + grow) * (radius + grow)) return true;
      // the tip: a triangle from the circle down to (0, -0.95)
      float t = (cy - v) / (cy + 0.95f + grow);
      return t >= 0 && t <= 1 && std::abs(u) <= (radius + grow) * 0.9f * (1 - t);
    };
    if (inside(-0.1f)) {
      float dx = u, dy = v - cy;
      if (dx * dx + dy * dy < 0.04f) return UiPalette::surface;  // the pin
      return UiPalette::danger;
    }
    if (inside(0.02f)) return UiPalette::surface;
    return {0, 0, 0, 0};
  });
  return name;
}
