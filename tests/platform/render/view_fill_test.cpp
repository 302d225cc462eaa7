// Fills written into the view ourselves give exactly the pixels of the renderer's own
// overwriting fill, and are left to the renderer where the view's pixels are not ours.

#include "platform/render/view_fill.h"

#include <gtest/gtest.h>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, kDrawPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Target() {
    for (int i = 0; i < 300 * 200; ++i) Pixels()[i] = 0xff000000u | (i * 2654435761u >> 8);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Uint32* Pixels() const { return static_cast<Uint32*>(surface->pixels); }
};

}  // namespace

TEST(ViewFill, WritesTheSamePixelsAsTheRenderersOwnFill) {
  struct Case {
    SDL_FRect dst;
    SDL_Color color;
    bool clipped;
  };
  // whole pixels, edges between pixels (truncated), thinner than a pixel, a clip, partly and
  // wholly off the view, a translucent colour written as it is (a picture's background)
  const Case cases[] = {{{10, 5, 280, 190}, {28, 35, 51, 255}, false},
                        {{40.6f, 30.2f, 99.7f, 70.9f}, {255, 200, 0, 255}, false},
                        {{12, 12, 0.4f, 30}, {1, 2, 3, 255}, false},
                        {{0, 0, 300, 200}, {9, 99, 199, 255}, true},
                        {{-20, 150, 100, 100}, {90, 10, 200, 255}, false},
                        {{310, 10, 50, 50}, {90, 10, 200, 255}, false},
                        {{20, 20, 30, 30}, {0, 0, 0, 0}, false},
                        {{20, 20, 30, 30}, {200, 100, 50, 77}, true}};
  for (const Case& c : cases) {
    Target own, sdl;
    RenderDevice::Bind(own.renderer);
    RenderDevice::SetView(own.renderer, own.surface);
    SDL_Rect clip{25, 28, 120, 90};
    ASSERT_TRUE(ViewFill::Draw(own.renderer, c.dst, c.color, c.clipped ? &clip : nullptr));
    SDL_RenderPresent(own.renderer);
    SDL_RenderSetClipRect(sdl.renderer, c.clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(sdl.renderer, &c.dst);
    SDL_RenderPresent(sdl.renderer);
    int differing = 0;
    for (int i = 0; i < 300 * 200; ++i) differing += own.Pixels()[i] != sdl.Pixels()[i];
    EXPECT_EQ(differing, 0) << c.dst.x << "," << c.dst.y << " clipped " << c.clipped;
    RenderDevice::SetView(own.renderer, nullptr);
    RenderDevice::Bind(nullptr);
  }
}

TEST(ViewFill, KeepsTheRenderersQueuedDrawingInOrder) {
  // drawn by the renderer before the fill, it must not land over it afterwards
  Target target;
  RenderDevice::Bind(target.renderer);
  RenderDevice::SetView(target.renderer, target.surface);
  SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target.renderer, 255, 0, 0, 255);
  const SDL_Rect first{0, 0, 100, 100};
  SDL_RenderFillRect(target.renderer, &first);
  ASSERT_TRUE(ViewFill::Draw(target.renderer, {50, 50, 100, 100}, {0, 0, 255, 255}, nullptr));
  SDL_RenderPresent(target.renderer);
  EXPECT_EQ(target.Pixels()[10 * 300 + 10], 0xffff0000u);
  EXPECT_EQ(target.Pixels()[60 * 300 + 60], 0xff0000ffu);
  RenderDevice::SetView(target.renderer, nullptr);
  RenderDevice::Bind(nullptr);
}

TEST(ViewFill, LeavesOtherTargetsToTheRenderer) {
  Target target;
  RenderDevice::Bind(target.renderer);
  // the view's pixels not handed over
  EXPECT_FALSE(ViewFill::Draw(target.renderer, {0, 0, 10, 10}, {1, 2, 3, 255}, nullptr));
  RenderDevice::SetView(target.renderer, target.surface);
  SDL_Texture* texture =
      SDL_CreateTexture(target.renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, 20, 20);
  ASSERT_NE(texture, nullptr);
  SDL_SetRenderTarget(target.renderer, texture);
  EXPECT_FALSE(ViewFill::Draw(target.renderer, {0, 0, 10, 10}, {1, 2, 3, 255}, nullptr));
  SDL_SetRenderTarget(target.renderer, nullptr);
  SDL_DestroyTexture(texture);
  RenderDevice::SetView(target.renderer, nullptr);
  RenderDevice::Bind(nullptr);
}
