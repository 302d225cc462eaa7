// The rounded shapes are the anti-aliased coverage of their outline: each pixel's alpha is
// the distance of its centre to the outline, measured with hypot at every pixel here, so a
// quicker way of painting them must give the same bytes.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace {

uint8_t ExpectedAlpha(int x, int y, int w, int h, float r) {
  float px = x + 0.5f, py = y + 0.5f;
  float qx = std::fabs(px - w / 2.0f) - (w / 2.0f - r);
  float qy = std::fabs(py - h / 2.0f) - (h / 2.0f - r);
  float dist =
      std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  return static_cast<uint8_t>(std::lround(std::clamp(0.5f - dist, 0.0f, 1.0f) * 255));
}

TEST(RoundedShapes, EveryPixelIsTheCoverageOfTheOutline) {
  struct Case {
    int width, height, radius;
    bool circle;
  };
  const Case cases[] = {{64, 64, 16, false}, {552, 552, 28, false}, {97, 41, 20, false},
                        {30, 10, 0, false},  {150, 150, 75, true},  {33, 33, 16, true}};
  for (const Case& c : cases) {
    Sprites::Clear();
    SpritePtr shape =
        c.circle ? Sprites::Circle(c.width) : Sprites::RoundedRect(c.width, c.height, c.radius);
    SDL_Surface* surface = shape->texture->surface();
    ASSERT_NE(surface, nullptr);
    const float r = c.circle ? c.width / 2.0f : static_cast<float>(c.radius);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        uint32_t pixel = static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        uint8_t red, green, blue, alpha;
        SDL_GetRGBA(pixel, surface->format, &red, &green, &blue, &alpha);
        if (alpha != ExpectedAlpha(x, y, c.width, c.height, r)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << "/" << c.radius;
  }
  Sprites::Clear();
}

}  // namespace
