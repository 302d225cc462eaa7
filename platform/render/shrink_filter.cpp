/*
 * Shrinks a source rectangle by repeated halving until it is at most twice the target size in each
 * direction, leaving the last step to the caller's linear stretch. That stretch blends only
 * neighbouring texels, so a larger reduction in one go would skip some of them.
 */
#include "platform/render/shrink_filter.h"

#include <cstring>
#include <vector>

#include "platform/render/pixel_format.h"

namespace {

// ARGB pixels of one level, row major.
struct Level {
  int w = 0, h = 0;
  std::vector<Uint32> p;
};

// Averages blocks of fx by fy pixels (1 or 2 each; an odd last row or column stands alone).
// Colours are weighted by their alpha, so transparent texels lend no colour to the edge.
Level Halve(const Level& in, int fx, int fy) {
  Level out;
  // Rounds up so that an odd last column keeps a pixel: 5 wide halves to 3.
  out.w = (in.w + fx - 1) / fx;
  out.h = (in.h + fy - 1) / fy;
  out.p.resize(static_cast<size_t>(out.w) * out.h);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      Uint32 a = 0, r = 0, g = 0, b = 0, n = 0;
      for (int dy = 0; dy < fy; ++dy) {
        int sy = y * fy + dy;
        if (sy >= in.h) continue;
        for (int dx = 0; dx < fx; ++dx) {
          int sx = x * fx + dx;
          if (sx >= in.w) continue;
          Uint32 v = in.p[static_cast<size_t>(sy) * in.w + sx];
          Uint32 va = v >> 24;
          a += va;
          r += ((v >> 16) & 0xff) * va;
          g += ((v >> 8) & 0xff) * va;
          b += (v & 0xff) * va;
          ++n;
        }
      }
      Uint32 pixel = 0;
      // Fully transparent blocks stay 0, which also avoids dividing by zero. For one opaque red
      // and one clear pixel, alpha is (255 + 1) / 2 = 128 while red stays 255.
      if (a > 0) {
        pixel = ((a + n / 2) / n) << 24 | ((r + a / 2) / a) << 16 | ((g + a / 2) / a) << 8 |
                ((b + a / 2) / a);
      }
      out.p[static_cast<size_t>(y) * out.w + x] = pixel;
    }
  }
  return out;
}

}  // namespace

SDL_Surface* ShrinkForStretch(SDL_Surface* pixels, const SDL_Rect& src, int width, int height) {
  if (!pixels || pixels->format->format != kDrawPixelFormat || width <= 0 || height <= 0) {
    return nullptr;
  }
  // No shrinking is needed here; on nullptr the caller stretches the source itself.
  if (src.w <= 2 * width && src.h <= 2 * height) return nullptr;
  Level level;
  level.w = src.w;
  level.h = src.h;
  level.p.resize(static_cast<size_t>(src.w) * src.h);
  for (int y = 0; y < src.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(pixels->pixels) + static_cast<size_t>(src.y + y) * pixels->pitch);
    for (int x = 0; x < src.w; ++x) level.p[static_cast<size_t>(y) * src.w + x] = row[src.x + x];
  }
  // Each direction halves only while it is still too large: 100 to 20 goes 100, 50, 25 and stops,
  // as 25 is within 40. The result never drops below the target.
  while (level.w > 2 * width || level.h > 2 * height) {
    level = Halve(level, level.w > 2 * width ? 2 : 1, level.h > 2 * height ? 2 : 1);
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, level.w, level.h, 32, kDrawPixelFormat);
  if (!out) return nullptr;
  for (int y = 0; y < level.h; ++y) {
    std::memcpy(static_cast<Uint8*>(out->pixels) + static_cast<size_t>(y) * out->pitch,
                &level.p[static_cast<size_t>(y) * level.w], static_cast<size_t>(level.w) * 4);
  }
  // The caller owns the surface and must free it.
  return out;
}
