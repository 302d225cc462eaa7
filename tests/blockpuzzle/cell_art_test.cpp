// The cells are painted when first drawn, and their rounded outline is the coverage of the
// distance of each pixel's centre to it (hypot at every pixel here): a quicker way of painting
// them gives the same bytes.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/blockpuzzle/block_templates.h"
#include "platform/render/texture.h"
#include "platform/ui/style.h"

namespace SGameBlockPuzzle {
namespace {

uint8_t ExpectedAlpha(int x, int y, int n, float r) {
  const float px = x + 0.5f, py = y + 0.5f;
  const float cx = std::clamp(px, r, n - r), cy = std::clamp(py, r, n - r);
  const float cover = std::clamp(r - std::hypot(px - cx, py - cy) + 0.5f, 0.0f, 1.0f);
  return static_cast<uint8_t>(cover * 255);
}

TEST(CellArt, CellsArePaintedWhenFirstDrawnWithTheirRoundedOutline) {
  Sprites::Clear();
  SpritePtr sprites[] = {BlockTemplates::CellSprite(Rgb(0x2EC4C9)),
                         BlockTemplates::SkinSprite(Rgb(0x8C6FF0), "gem"),
                         BlockTemplates::ClassicPreview()};
  const int n = BlockTemplates::kCellPixels;
  for (const SpritePtr& sprite : sprites) {
    EXPECT_FALSE(sprite->texture->painted()) << sprite->name;
    SDL_Surface* surface = sprite->texture->surface();
    ASSERT_NE(surface, nullptr);
    int wrong = 0;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        uint32_t pixel = static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        uint8_t red, green, blue, alpha;
        SDL_GetRGBA(pixel, surface->format, &red, &green, &blue, &alpha);
        if (alpha != ExpectedAlpha(x, y, n, 22)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << sprite->name;
  }
  Sprites::Clear();
}

}  // namespace
}  // namespace SGameBlockPuzzle
