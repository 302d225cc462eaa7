// Code-drawn rounded rectangles and circles: each pixel white with the shape's coverage of
// its centre as alpha, the same however the painting is shared between rows.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace {

// Every pixel on its own: coverage from the signed distance to the shape's edge.
std::vector<unsigned char> Reference(int w, int h, float r) {
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Positive only where the centre lies beyond the straight part of the side, within r of the
      // edge. For a circle w / 2 - r is 0, so this is the plain distance from the middle.
      const float qx = std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - r);
      const float qy = std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - r);
      // Negative inside the outline, positive outside. In a 64x64 shape of radius 16, the corner
      // pixel has qx = qy = 15.5, so dist is about 5.9 and its alpha is 0; halfway along the top
      // row dist is -0.5, which gives 255.
      const float dist =
          std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
      unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(std::lround(std::clamp(0.5f - dist, 0.0f, 1.0f) * 255));
    }
  }
  return rgba;
}

std::vector<unsigned char> Pixels(Texture& texture) {
  SDL_Surface* surface = texture.surface();
  std::vector<unsigned char> out;
  if (!surface) return out;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are pitch bytes apart, which may be more than w * 4, so each is copied without its
    // padding.
    const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
    out.insert(out.end(), row, row + static_cast<size_t>(surface->w) * 4);
  }
  SDL_UnlockSurface(surface);
  return out;
}

TEST(ShapeSprite, EveryPixelIsTheShapesCoverageOfItsCentre) {
  struct Case {
    int w, h, radius;  // radius < 0: a circle of diameter w
  };
  const Case cases[] = {
      {64, 64, 16},   {860, 900, 40}, {300, 130, 0}, {200, 100, 50}, {7, 40, 3},
      {5, 3, 1},      {1, 1, 0},      {2, 9, 1},     {1, 1, -1},     {33, 33, -1},
      {256, 256, -1}, {552, 552, 28}, {97, 41, 20},  {30, 10, 0},    {150, 150, -1},
  };
  for (const Case& c : cases) {
    const bool circle = c.radius < 0;
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " radius " +
                 std::to_string(c.radius));
    Sprites::Clear();
    SpritePtr shape = circle ? Sprites::Circle(c.w) : Sprites::RoundedRect(c.w, c.h, c.radius);
    ASSERT_FALSE(shape->IsMissing());
    const float r = circle ? c.w / 2.0f : static_cast<float>(c.radius);
    const std::vector<unsigned char> expected = Reference(c.w, c.h, r);
    // The expected bytes go through a texture too, so both sides are read back from surfaces by
    // the same route.
    SpritePtr painted = Sprites::FromPixels("test/reference", c.w, c.h, expected.data());
    const std::vector<unsigned char> got = Pixels(*shape->texture);
    // Pixels returns nothing for a texture without a surface; this stops two empty results from
    // passing as equal.
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == Pixels(*painted->texture));
  }
  Sprites::Clear();
}

}  // namespace
