#include "economy/wheel_art.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "economy/wheel_art_ahead.h"
#include "platform/engine/log.h"
#include "platform/render/pixel_format.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/style.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr Color kClear = {0, 0, 0, 0};

// Paints RGBA pixels from a shader over [-1, 1]^2 (y up), 2x2 samples a pixel.
// `shader.At(u, v)` is the colour at a point. `shader.Flat(column, u, v, colour)` may give the
// colour of the whole pixel centred at (u, v) when no edge passes near it: one sample then
// stands for the four. `shader.BeginRow(v, pixel)` comes before the row's pixels, left to
// right (`pixel`: a pixel's width in u).
// `store(x, y, rgba)` keeps each pixel that is not clear; false when stopped.
template <typename Shader, typename Store>
bool Paint(int size, Shader&& shader, bool everySample, const std::atomic<bool>* stop,
           Store&& store) {
  constexpr int kSamples = 2;
  const float pixel = 2.0f / static_cast<float>(size);
  // sample and centre positions by column and row, worked out once
  std::vector<float> sampleU(static_cast<size_t>(size) * kSamples), centreU(size);
  for (int px = 0; px < size; ++px) {
    for (int s = 0; s < kSamples; ++s)
      sampleU[static_cast<size_t>(px) * kSamples + s] = (px + (s + 0.5f) / kSamples) / size * 2 - 1;
    centreU[static_cast<size_t>(px)] = (px + 0.5f) / size * 2 - 1;
  }
  for (int py = 0; py < size; ++py) {
    if (stop && stop->load(std::memory_order_relaxed)) return false;
    float sampleV[kSamples];
    for (int s = 0; s < kSamples; ++s) sampleV[s] = 1 - (py + (s + 0.5f) / kSamples) / size * 2;
    const float cv = 1 - (py + 0.5f) / size * 2;
    if (!everySample) shader.BeginRow(cv, pixel);
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      auto add = [&](Color c) {
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        a += c.a;
      };
      unsigned char p[4];
      Color flat;
      if (!everySample && shader.Flat(px, centreU[static_cast<size_t>(px)], cv, flat)) {
        if (flat.a == 0) continue;  // clear
        // summed like four samples, so a flat pixel rounds as it always did
        for (int i = 0; i < kSamples * kSamples; ++i) add(flat);
        if (flat.a == 1) {  // a is 4: the division is exact as a product
          p[0] = static_cast<unsigned char>(255 * r * 0.25f);
          p[1] = static_cast<unsigned char>(255 * g * 0.25f);
          p[2] = static_cast<unsigned char>(255 * b * 0.25f);
          p[3] = 255;
          store(px, py, p);
          continue;
        }
      } else {
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx)
            add(shader.At(sampleU[static_cast<size_t>(px) * kSamples + sx], sampleV[sy]));
        }
      }
      p[0] = static_cast<unsigned char>(a > 0 ? 255 * r / a : 0);
      p[1] = static_cast<unsigned char>(a > 0 ? 255 * g / a : 0);
      p[2] = static_cast<unsigned char>(a > 0 ? 255 * b / a : 0);
      p[3] = static_cast<unsigned char>(255 * a / (kSamples * kSamples));
      if (p[3] != 0 || p[0] != 0 || p[1] != 0 || p[2] != 0) store(px, py, p);
    }
  }
  return true;
}

// RGBA pixels, row major; empty when stopped.
template <typename Shader>
std::vector<unsigned char> PaintPixels(int size, Shader&& shader, bool everySample,
                                       const std::atomic<bool>* stop) {
  std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4, 0);
  auto store = [&](int x, int y, const unsigned char* p) {
    std::copy_n(p, 4, &rgba[(static_cast<size_t>(y) * size + x) * 4]);
  };
  if (!Paint(size, shader, everySample, stop, store)) return {};
  return rgba;
}

// A surface in the drawing format, painted in place; nullptr when stopped or out of memory.
template <typename Shader>
SDL_Surface* PaintSurface(int size, Shader&& shader, const std::atomic<bool>* stop) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, kDrawPixelFormat), &SDL_FreeSurface);
  if (!surface) return nullptr;
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  const auto pitch = static_cast<size_t>(surface->pitch);
  std::fill_n(pixels, pitch * size, 0);
  auto store = [&](int x, int y, const unsigned char* p) {
    auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * pitch);
    row[x] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  };
  if (!Paint(size, shader, false, stop, store)) return nullptr;
  return surface.release();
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

// Wrap for degrees in (-360, 720), without fmod; the same result (both subtractions are exact).
float WrapNear(float degrees) {
  float d = degrees >= 360 ? degrees - 360 : degrees;
  return d < 0 ? d + 360 : d;
}

// atan2 within about 1e-5 radians: enough to tell which slot or light a pixel away from every
// edge belongs to; pixels near an edge are sampled with std::atan2.
float RoughAtan2(float y, float x) {
  float ax = std::abs(x), ay = std::abs(y);
  float hi = std::max(ax, ay);
  if (hi == 0) return 0;
  float t = std::min(ax, ay) / hi;
  float s = t * t;
  float angle =
      ((((0.0208351f * s - 0.0851330f) * s + 0.1801410f) * s - 0.3302995f) * s + 0.9998660f) * t;
  if (ay > ax) angle = kPi / 2 - angle;
  if (x < 0) angle = kPi - angle;
  return y < 0 ? -angle : angle;
}

class FaceShader {
 public:
  FaceShader(int slotCount, int size)
      : count_(std::max(slotCount, 1)), span_(360.f / count_), nearSpoke_(size) {
    for (int spoke = 0; spoke < count_; ++spoke) {
      double degrees = 270.0 + span_ / 2.0 - span_ * spoke;
      spokes_.push_back({static_cast<float>(std::cos(degrees * kPi / 180)),
                         static_cast<float>(std::sin(degrees * kPi / 180))});
    }
    const Color colors[] = {UiPalette::primary, UiPalette::accent, UiPalette::success,
                            UiPalette::warning, UiPalette::danger, UiPalette::purple};
    slotColors_.resize(static_cast<size_t>(count_));
    for (int slot = 0; slot < count_; ++slot) {
      Color c = colors[slot % 6];
      if (count_ % 6 != 0 && slot == count_ - 1 && slot % 6 == 0) c = colors[3];  // no equal pair
      slotColors_[static_cast<size_t>(slot)] = c;
    }
  }

  Color At(float u, float v) const {
    float r = std::sqrt(u * u + v * v);
    if (r > 1) return kClear;
    if (r > 0.93f) return kRim;
    if (r > 0.905f) return kGold;
    float angle = WrapNear(std::atan2(v, u) * 180 / kPi);
    // slot i spans SlotAngle(i) +- span / 2; find the slot whose span holds the angle
    float fromFirst = WrapNear(270.f + span_ / 2 - angle);
    int slot = static_cast<int>(fromFirst / span_);
    if (slot >= count_) slot -= count_;
    float within = std::fmod(fromFirst, span_);
    // thin white spokes between slots
    float edgeDistance = std::min(within, span_ - within) * kPi / 180 * r;
    if (edgeDistance < kSpoke) return UiPalette::surface;
    return Shade(slot, r);
  }

  // Marks the columns of the row that lie near a spoke's line; between them a run of pixels
  // stays in one slot, found once.
  void BeginRow(float v, float pixel) {
    pixel_ = pixel;
    run_ = -1;
    const int size = static_cast<int>(nearSpoke_.size());
    std::fill(nearSpoke_.begin(), nearSpoke_.end(), 0);
    // a pixel this far from every spoke's line has no sample on a spoke
    const float reach = kSpoke + 2 * pixel;
    for (const Vec2& spoke : spokes_) {
      // only the spoke's own half of its line: a point on that half within `reach` of the
      // line lies in the row only if the row is on the spoke's side or near the middle
      if (v * spoke.y <= 0 && std::abs(v) >= 2 * reach) continue;
      float lo = -2, hi = 2;  // a spoke along the row: all of it
      if (std::abs(spoke.y) > 1e-6f) {
        lo = (v * spoke.x - reach) / spoke.y;
        hi = (v * spoke.x + reach) / spoke.y;
        if (lo > hi) std::swap(lo, hi);
      } else if (std::abs(v) >= reach) {
        continue;
      }
      int first = std::max(static_cast<int>(std::floor((lo + 1) / pixel - 0.5f)) - 1, 0);
      int last = std::min(static_cast<int>(std::ceil((hi + 1) / pixel - 0.5f)) + 1, size - 1);
      for (int column = first; column <= last; ++column)
        nearSpoke_[static_cast<size_t>(column)] = 1;
    }
  }

  bool Flat(int column, float u, float v, Color& colour) {
    const float margin = 0.75f * pixel_;  // the samples lie within 0.36 pixel of the centre
    float r = std::sqrt(u * u + v * v);
    auto nearRadius = [&](float radius) { return std::abs(r - radius) < margin; };
    if (r > 0.905f - margin || r < 2 * kSpoke + 4 * pixel_ ||
        nearSpoke_[static_cast<size_t>(column)]) {
      run_ = -1;
      // the middle, where every spoke meets, gets every sample
      if (nearRadius(1) || nearRadius(0.93f) || nearRadius(0.905f) || r < 4 * pixel_) return false;
      if (r > 1) return colour = kClear, true;
      if (r > 0.93f) return colour = kRim, true;
      if (r > 0.905f) return colour = kGold, true;
      return NearSpoke(u, v, r, margin, colour);
    }
    if (run_ < 0) run_ = Slot(u, v).first;
    colour = Shade(run_, r);
    return true;
  }

 private:
  static constexpr Color kRim = Rgb(0x2E3A59);
  static constexpr Color kGold = UiPalette::warning;
  static constexpr float kSpoke = 0.008f;

  // The slot at (u, v), and where in it, in slots from its leading spoke; from the rough
  // angle, without fmod or a division.
  std::pair<int, float> Slot(float u, float v) const {
    float turn = RoughAtan2(v, u) * (1 / (2 * kPi));
    float fromFirst = firstSpoke_ - (turn < 0 ? turn + 1 : turn) * count_;
    if (fromFirst < 0) fromFirst += count_;
    if (fromFirst >= count_) fromFirst -= count_;
    int slot = std::min(static_cast<int>(fromFirst), count_ - 1);
    return {slot, fromFirst - slot};
  }

  bool NearSpoke(float u, float v, float r, float margin, Color& colour) const {
    auto [slot, within] = Slot(u, v);
    float radians = std::min(within, 1 - within) * (2 * kPi / count_);
    float edgeDistance = radians * r;
    // how far the distance to the spoke can move over the pixel, with the rough angle's error
    float slack = margin * (1 + radians + margin / r) + 1e-4f;
    if (std::abs(edgeDistance - kSpoke) < slack) return false;
    colour = edgeDistance < kSpoke ? UiPalette::surface : Shade(slot, r);
    return true;
  }

  // lighter towards the middle, a soft band near the rim
  Color Shade(int slot, float r) const {
    return Mix(slotColors_[static_cast<size_t>(slot)], UiPalette::surface, 0.18f * (1 - r));
  }

  int count_;
  float span_;
  // the first slot's leading spoke at 270 + span / 2 degrees, in slots
  float firstSpoke_ = (270.f / 360 + 0.5f / count_) * count_;
  std::vector<Color> slotColors_;
  std::vector<Vec2> spokes_;              // unit directions
  std::vector<unsigned char> nearSpoke_;  // by column of the current row
  float pixel_ = 0;
  int run_ = -1;  // the slot of the run of pixels so far, or -1
};

class RingShader {
 public:
  RingShader() {
    for (int i = 0; i < static_cast<int>(lights_.size()); ++i) {
      float nearest = static_cast<float>(i - kLights / 2) * kStep;
      lights_[static_cast<size_t>(i)] = {0.93f * std::cos(nearest), 0.93f * std::sin(nearest)};
    }
  }

  Color At(float u, float v) const {
    float r = std::sqrt(u * u + v * v);
    // the rough angle can only pick the other light of the two between which it lies
    // halfway, where neither's glow reaches: the colour is the one std::atan2 gives
    float d = LightDistance(u, v, RoughAtan2(v, u));
    if (d < kCore) return Rgb(0xFFF4C2);
    if (d < kGlow) return Glow(d);
    if (std::abs(r - kRadius) < kBand) return kBandColour;
    return kClear;
  }

  void BeginRow(float, float pixel) { pixel_ = pixel; }

  bool Flat(int, float u, float v, Color& colour) const {
    const float margin = 0.75f * pixel_;
    float r = std::sqrt(u * u + v * v);
    // no light or band reaches this far from the circle of lights
    if (std::abs(r - kRadius) > kGlow + margin) return colour = kClear, true;
    // the lights are far apart, so a rough angle finds the one whose glow can reach the pixel
    float d = LightDistance(u, v, RoughAtan2(v, u));
    if (std::abs(d - kCore) < margin) return false;
    if (d < kCore) return colour = Rgb(0xFFF4C2), true;
    if (d < kGlow + margin) return false;  // the glow fades across the pixel: sampled
    if (std::abs(std::abs(r - kRadius) - kBand) < margin) return false;
    colour = std::abs(r - kRadius) < kBand ? kBandColour : kClear;
    return true;
  }

 private:
  static constexpr int kLights = 24;
  static constexpr float kStep = 2 * kPi / kLights;
  static constexpr float kRadius = 0.93f, kCore = 0.035f, kGlow = 0.07f, kBand = 0.012f;
  static constexpr Color kBandColour = Rgb(0xFFFFFF, 0.35f);

  static Color Glow(float d) { return Rgb(0xFFE27A, 0.55f * (1 - (d - kCore) / kCore)); }

  // Distance from (u, v) to the light nearest the angle (radians, as atan2 gives).
  float LightDistance(float u, float v, float angle) const {
    int index = static_cast<int>(std::round(angle / kStep)) + kLights / 2;
    const Vec2& light = lights_[static_cast<size_t>(std::clamp(index, 0, kLights))];
    return std::sqrt((u - light.x) * (u - light.x) + (v - light.y) * (v - light.y));
  }

  // light positions by index from -kLights / 2 to kLights / 2 steps round, one each way
  // round the half turn
  std::array<Vec2, kLights + 1> lights_;
  float pixel_ = 0;
};

// A rounded drop pointing down, red with a white edge; small enough to sample fully.
struct PointerShader {
  Color At(float u, float v) const {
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
    return kClear;
  }
  void BeginRow(float, float) {}
  bool Flat(int, float, float, Color&) const { return false; }
};

// Registers a painted picture as a whole-texture sprite; the texture takes the surface over as
// it is, already in the drawing format.
void RegisterPicture(const std::string& name, SDL_Surface* surface) {
  if (!surface) {
    Log::Error("cannot make sprite " + name + ": " + SDL_GetError());
    return;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = {0, 0, surface->w, surface->h};
  sprite->texture = std::make_shared<Texture>(surface, name);
  sprite->name = name;
  Sprites::Register(name, sprite);
}

}  // namespace

float WheelArt::SlotAngle(int index, int count) {
  if (count <= 0) return 270;
  return Wrap(270.f - 360.f / count * index);
}

std::string WheelArt::FaceName(int slotCount) {
  return "wheel/face/" + std::to_string(slotCount);
}

std::string WheelArt::RingName() {
  return "wheel/ring";
}

std::vector<unsigned char> WheelArt::FacePixels(int slotCount, int size, bool everySample,
                                                const std::atomic<bool>* stop) {
  return PaintPixels(size, FaceShader(slotCount, size), everySample, stop);
}

std::vector<unsigned char> WheelArt::RingPixels(int size, bool everySample,
                                                const std::atomic<bool>* stop) {
  return PaintPixels(size, RingShader(), everySample, stop);
}

SDL_Surface* WheelArt::FaceSurface(int slotCount, const std::atomic<bool>* stop) {
  return PaintSurface(kFaceSize, FaceShader(slotCount, kFaceSize), stop);
}

SDL_Surface* WheelArt::RingSurface(const std::atomic<bool>* stop) {
  return PaintSurface(kRingSize, RingShader(), stop);
}

std::string WheelArt::Face(int slotCount) {
  std::string name = FaceName(slotCount);
  if (Sprites::Has(name)) return name;
  SDL_Surface* surface = WheelArtAhead::Take(name);
  RegisterPicture(name, surface ? surface : FaceSurface(slotCount));
  return name;
}

std::string WheelArt::Ring() {
  std::string name = RingName();
  if (Sprites::Has(name)) return name;
  SDL_Surface* surface = WheelArtAhead::Take(name);
  RegisterPicture(name, surface ? surface : RingSurface());
  return name;
}

std::string WheelArt::Pointer() {
  const std::string name = "wheel/pointer";
  if (Sprites::Has(name)) return name;
  constexpr int kSize = 128;
  std::vector<unsigned char> rgba = PaintPixels(kSize, PointerShader(), true, nullptr);
  Sprites::FromPixels(name, kSize, kSize, rgba.data());
  return name;
}
