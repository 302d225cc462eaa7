#include "games/physics/ball_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/paint_ahead.h"
#include "platform/ui/style.h"

namespace GameBrainPhysics {

namespace {

// hypot as the C library gives it for floats (rounded from a double square root), without the
// cost of a call: the ball is 256 x 256 pixels of four samples, each two or three of these.
float Hypot(float x, float y) {
  return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The pattern's colour at a point of the unit disc (x right, y up).
Color PatternColor(const BallLook& look, float x, float y) {
  switch (look.pattern) {
    case BallPattern::Plain:
      return look.base;
    case BallPattern::Stripes:
      return std::fmod(std::fabs(y + 1.0f) * 2.5f, 1.0f) < 0.5f ? look.base : look.accent;
    case BallPattern::Halves:
      return (x * 0.8f + y * 0.6f) > 0 ? look.base : look.accent;
    case BallPattern::Dots: {
      float cx = std::round(x * 2.2f) / 2.2f, cy = std::round(y * 2.2f) / 2.2f;
      return Hypot(x - cx, y - cy) < 0.14f ? look.accent : look.base;
    }
    case BallPattern::Ring: {
      float r = Hypot(x, y);
      return (r > 0.45f && r < 0.7f) ? look.accent : look.base;
    }
    case BallPattern::Star: {
      float a = std::atan2(y, x) + std::numbers::pi_v<float> / 2;
      float r = Hypot(x, y);
      float edge = 0.32f + 0.26f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f);
      return r < edge ? look.accent : look.base;
    }
  }
  return look.base;
}

}  // namespace

std::vector<unsigned char> BrainPhysics_BallArt::Pixels(const BallLook& look) {
  const int n = kTextureSize;
  const float radius = n / 2.0f - 1.5f;
  std::vector<unsigned char> rgba(static_cast<size_t>(n) * n * 4, 0);
  for (int py = 0; py < n; ++py) {
    for (int px = 0; px < n; ++px) {
      // 4x supersampling keeps the rim and the pattern edges smooth
      float r = 0, g = 0, b = 0, cover = 0;
      for (int s = 0; s < 4; ++s) {
        float sx = px + 0.25f + 0.5f * (s % 2), sy = py + 0.25f + 0.5f * (s / 2);
        float x = (sx - n / 2.0f) / radius, y = (n / 2.0f - sy) / radius;
        float d = Hypot(x, y);
        if (d > 1) continue;
        Color c = PatternColor(look, x, y);
        // light from the upper left: darker towards the lower right rim
        float shade = std::clamp(0.25f * (x - y) + 0.35f * d * d, 0.0f, 0.45f);
        c = Mix(c, {0.08f, 0.1f, 0.18f, 1}, shade * 0.6f);
        float h = Hypot(x + 0.38f, y - 0.42f);
        if (h < 0.3f) c = Mix(c, {1, 1, 1, 1}, 0.55f * (1 - h / 0.3f));
        if (d > 0.93f) c = Mix(c, {0.1f, 0.12f, 0.2f, 1}, 0.45f);  // outline
        r += c.r;
        g += c.g;
        b += c.b;
        cover += 1;
      }
      unsigned char* p = &rgba[(static_cast<size_t>(py) * n + px) * 4];
      if (cover == 0) continue;
      p[0] = static_cast<unsigned char>(std::clamp(r / cover, 0.0f, 1.0f) * 255 + 0.5f);
      p[1] = static_cast<unsigned char>(std::clamp(g / cover, 0.0f, 1.0f) * 255 + 0.5f);
      p[2] = static_cast<unsigned char>(std::clamp(b / cover, 0.0f, 1.0f) * 255 + 0.5f);
      p[3] = static_cast<unsigned char>(cover / 4 * 255 + 0.5f);
    }
  }
  return rgba;
}

// Painted when first drawn: the catalogue names every skin, and a screen shows one or two
// of them (the shop shows the rest).
SpritePtr BrainPhysics_BallArt::Draw(const std::string& key, const BallLook& look) {
  std::string name = SpriteName(key);
  if (Sprites::Has(name)) return Sprites::Get(name);  // drawn once per run
  const int n = kTextureSize;
  // one world unit across
  return PaintAhead::Deferred(name, n, n, static_cast<float>(n), {0.5f, 0.5f},
                              [look] { return Pixels(look); });
}

std::string BrainPhysics_BallArt::SpriteName(const std::string& key) {
  return "physics/ball/" + key;
}

void BrainPhysics_BallArt::PaintSkinsAhead(const std::vector<std::string>& keys) {
  Catalogue();  // names the skins, painting none
  for (const std::string& key : keys) PaintAhead::Request(SpriteName(key));
}

BallSpriteData BrainPhysics_BallArt::Catalogue() {
  struct Entry {
    const char* key;
    BallLook look;
    BuyType buyType;
    int cost;
  };
  const Entry entries[] = {
      {"ball_red", {BallPattern::Plain, Rgb(0xEE5C4A), Rgb(0xEE5C4A)}, BuyType::None, 0},
      {"ball_blue", {BallPattern::Plain, Rgb(0x4D8AF0), Rgb(0x4D8AF0)}, BuyType::None, 0},
      {"ball_beach", {BallPattern::Halves, Rgb(0xFFC53D), Rgb(0x34C18A)}, BuyType::RewardAds, 0},
      {"ball_stripes", {BallPattern::Stripes, Rgb(0xFFFFFF), Rgb(0xF0566A)}, BuyType::Money, 500},
      {"ball_dots", {BallPattern::Dots, Rgb(0x8C6FF0), Rgb(0xFFFFFF)}, BuyType::Money, 1000},
      {"ball_ring", {BallPattern::Ring, Rgb(0x2E3A59), Rgb(0xFF8A4C)}, BuyType::RewardAds, 0},
      {"ball_star", {BallPattern::Star, Rgb(0x1F6FB2), Rgb(0xFFD23F)}, BuyType::Money, 2000},
      {"ball_gold", {BallPattern::Ring, Rgb(0xF5B700), Rgb(0xFFE08A)}, BuyType::LuckySpin, 0},
      {"ball_mint", {BallPattern::Stripes, Rgb(0x7FE0C2), Rgb(0x2E9C7A)}, BuyType::LuckySpin, 0},
  };
  BallSpriteData data;
  for (const Entry& e : entries) {
    data.push_back({e.key, BallSprite{Draw(e.key, e.look), e.buyType, e.cost}});
  }
  return data;
}

std::vector<SpritePtr> BrainPhysics_BallArt::DefaultSprites() {
  return {Draw("default_0", {BallPattern::Plain, Rgb(0xEE5C4A), Rgb(0xEE5C4A)}),
          Draw("default_1", {BallPattern::Plain, Rgb(0x4D8AF0), Rgb(0x4D8AF0)})};
}

}  // namespace GameBrainPhysics
