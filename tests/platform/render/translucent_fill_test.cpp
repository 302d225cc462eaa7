// Translucent fills drawn through the strip copy cover the same pixels as the renderer's own
// blended fill, within a colour step or two.

#include "platform/render/translucent_fill.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, kDrawPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Target() {
    // a gradient, so every blend has something different to mix with
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x)
        Pixels()[y * 300 + x] = 0xff000000u | ((x % 256) << 16) | ((y % 256) << 8) | (x + y) % 256;
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Uint32* Pixels() const { return static_cast<Uint32*>(surface->pixels); }
};

int WorstChannel(Uint32 a, Uint32 b) {
  int worst = 0;
  for (int shift = 0; shift < 24; shift += 8)
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                     static_cast<int>((b >> shift) & 0xff)));
  return worst;
}

}  // namespace

TEST(TranslucentFill, MatchesTheBlendedFillOverTheSamePixels) {
  struct Case {
    SDL_FRect dst;
    SDL_Color color;
    bool clipped;
  };
  // taller than a strip, a colour change, a clip, a rect partly off the target
  const Case cases[] = {{{10, 5, 280, 190}, {28, 35, 51, 140}, false},
                        {{40, 30, 100, 70}, {255, 200, 0, 41}, false},
                        {{0, 0, 300, 200}, {0, 0, 0, 200}, true},
                        {{-20, 150, 100, 100}, {90, 10, 200, 100}, false}};
  for (const Case& c : cases) {
    Target own, sdl;
    RenderDevice::Bind(own.renderer);
    SDL_Rect clip{50, 60, 120, 90};
    ASSERT_TRUE(TranslucentFill::Draw(own.renderer, c.dst, c.color, c.clipped ? &clip : nullptr));
    SDL_RenderPresent(own.renderer);
    SDL_RenderSetClipRect(sdl.renderer, c.clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(sdl.renderer, &c.dst);
    SDL_RenderPresent(sdl.renderer);
    int worst = 0, changedOwn = 0, changedSdl = 0;
    Target untouched;
    for (int i = 0; i < 300 * 200; ++i) {
      worst = std::max(worst, WorstChannel(own.Pixels()[i], sdl.Pixels()[i]));
      changedOwn += own.Pixels()[i] != untouched.Pixels()[i];
      changedSdl += sdl.Pixels()[i] != untouched.Pixels()[i];
    }
    EXPECT_LE(worst, 2) << c.dst.x << "," << c.dst.y;
    EXPECT_GT(changedSdl, 0);
    // the same pixels touched (a few the renderer's fill leaves equal by rounding aside)
    EXPECT_NEAR(changedOwn, changedSdl, changedSdl / 50 + 1);
    RenderDevice::Bind(nullptr);
  }
}

TEST(TranslucentFill, InTheViewsOwnPixelsGivesWhatTheStripsCopyDoes) {
  // every alpha, colours across their range, a clip, rects partly off the view; the view's
  // pixels known to the renderer (blended in them directly) or not (the strip copied)
  const SDL_Rect clip{50, 60, 120, 90};
  for (int alpha = 1; alpha < 255; ++alpha) {
    const SDL_Color color{static_cast<Uint8>(alpha * 7), static_cast<Uint8>(255 - alpha),
                          static_cast<Uint8>(alpha * 3 + 11), static_cast<Uint8>(alpha)};
    const SDL_FRect dst = alpha % 3 == 0   ? SDL_FRect{-20, 150, 100, 100}
                          : alpha % 3 == 1 ? SDL_FRect{10.5f, 5, 280, 190}
                                           : SDL_FRect{0, 0, 300, 200};
    const SDL_Rect* clipped = alpha % 4 == 0 ? &clip : nullptr;
    Target direct, strip;
    RenderDevice::SetView(direct.renderer, direct.surface);
    RenderDevice::Bind(direct.renderer);
    ASSERT_TRUE(TranslucentFill::Draw(direct.renderer, dst, color, clipped));
    RenderDevice::SetView(direct.renderer, nullptr);
    RenderDevice::Bind(strip.renderer);
    ASSERT_TRUE(TranslucentFill::Draw(strip.renderer, dst, color, clipped));
    SDL_RenderPresent(strip.renderer);
    int differing = 0;
    for (int i = 0; i < 300 * 200; ++i) differing += direct.Pixels()[i] != strip.Pixels()[i];
    EXPECT_EQ(differing, 0) << "alpha " << alpha;
    RenderDevice::Bind(nullptr);
  }
}

TEST(TranslucentFill, LeavesOpaqueFillsAndGpusToTheRenderer) {
  Target target;
  RenderDevice::Bind(target.renderer);
  EXPECT_FALSE(TranslucentFill::Draw(target.renderer, {0, 0, 10, 10}, {1, 2, 3, 255}, nullptr));
  RenderDevice::Bind(nullptr);
}
