// Shrinking before the bilinear stretch: every texel counts, transparent ones lend no colour.

#include "platform/render/shrink_filter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/pixel_format.h"

namespace {

struct Surface {
  explicit Surface(SDL_Surface* s) : s(s) {}
  ~Surface() {
    if (s) SDL_FreeSurface(s);
  }
  Uint32 At(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                           static_cast<size_t>(y) * s->pitch)[x];
  }
  void Set(int x, int y, Uint32 argb) {
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                              static_cast<size_t>(y) * s->pitch)[x] = argb;
  }
  SDL_Surface* s;
};

Surface Make(int w, int h) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kDrawPixelFormat));
}

TEST(ShrinkFilter, FineStripesShrunkFourfoldAreEvenGreyWhereTheStretchAloneAliases) {
  // two white columns in every four: the stretch's samples fall on the white ones only
  Surface checker = Make(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      checker.Set(x, y, x % 4 == 1 || x % 4 == 2 ? 0xffffffffu : 0xff000000u);
    }
  }
  SDL_Rect all{0, 0, 256, 256};
  Surface shrunk(ShrinkForStretch(checker.s, all, 64, 64));
  ASSERT_NE(shrunk.s, nullptr);
  EXPECT_EQ(shrunk.s->w, 128);
  EXPECT_EQ(shrunk.s->h, 128);

  Surface filtered = Make(64, 64), plain = Make(64, 64);
  ASSERT_EQ(SDL_SoftStretchLinear(shrunk.s, nullptr, filtered.s, nullptr), 0);
  ASSERT_EQ(SDL_SoftStretchLinear(checker.s, nullptr, plain.s, nullptr), 0);
  int plainWorst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      int grey = static_cast<int>(filtered.At(x, y) & 0xff);
      ASSERT_NEAR(grey, 128, 2) << x << "," << y;
      plainWorst = std::max(plainWorst, std::abs(static_cast<int>(plain.At(x, y) & 0xff) - 128));
    }
  }
  EXPECT_GT(plainWorst, 32);  // what the filter is for
}

TEST(ShrinkFilter, TransparentTexelsLendNoColourAndSmallShrinksAreLeftToTheStretch) {
  // red and transparent columns in turn
  Surface edge = Make(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) edge.Set(x, y, x % 2 == 0 ? 0xffff0000u : 0x00000000u);
  }
  Surface shrunk(ShrinkForStretch(edge.s, SDL_Rect{0, 0, 4, 4}, 1, 1));
  ASSERT_NE(shrunk.s, nullptr);
  ASSERT_EQ(shrunk.s->w, 2);  // within twice the target: the stretch does the rest
  // half covered: pure red at half alpha, not a darkened red
  EXPECT_EQ(shrunk.At(0, 0), 0x80ff0000u);
  EXPECT_EQ(shrunk.At(1, 1), 0x80ff0000u);

  // a region of a larger texture; within twice the target nothing is made
  EXPECT_EQ(ShrinkForStretch(edge.s, SDL_Rect{0, 0, 4, 4}, 2, 2), nullptr);
  Surface part(ShrinkForStretch(edge.s, SDL_Rect{2, 0, 2, 4}, 2, 1));
  ASSERT_NE(part.s, nullptr);
  EXPECT_EQ(part.s->w, 2);
  EXPECT_EQ(part.s->h, 2);  // halved down only
  EXPECT_EQ(part.At(0, 0), 0xffff0000u);
  EXPECT_EQ(part.At(1, 0), 0u);
}

}  // namespace
