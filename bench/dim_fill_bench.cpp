// A dialog's dim over the whole view on the software renderer, as SDL blends a filled
// rectangle and as the strip copy with an alpha modulation does, at 540x960 and 1080x1920.

#include <benchmark/benchmark.h>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/translucent_fill.h"

namespace {

template <bool kStrip>
void BM_Dim(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  RenderDevice::Bind(renderer);
  const SDL_FRect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
  const SDL_Color dim{28, 35, 51, 140};
  for (auto _ : state) {
    if (kStrip) {
      TranslucentFill::Draw(renderer, all, dim, nullptr);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, dim.r, dim.g, dim.b, dim.a);
      SDL_RenderFillRectF(renderer, &all);
    }
    SDL_RenderFlush(renderer);
  }
  RenderDevice::Bind(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

BENCHMARK(BM_Dim<false>)
    ->Name("BM_DimBlendedFill")
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dim<true>)
    ->Name("BM_DimStripCopy")
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond);

}  // namespace
