#include "platform/render/translucent_fill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/render_device.h"

namespace {

// What the strip's copy gives, in one pass over the view's own pixels: SDL blends an opaque
// picture faded by its alpha modulation as (d * (256 - a) + s * a) >> 8 per channel and
// leaves the pixel opaque.
void BlendRow(uint32_t* row, int count, SDL_Color color) {
  const uint32_t a = color.a, keep = 256 - a;
  const uint32_t add[3] = {color.b * a, color.g * a, color.r * a};
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  // (every sum is below 65536: 255 * 256 at most)
  const __m128i plus = _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]),
                                      static_cast<short>(add[2]), 0, static_cast<short>(add[0]),
                                      static_cast<short>(add[1]), static_cast<short>(add[2]), 0);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto mix = [&](__m128i d) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, k), plus), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i low = mix(_mm_unpacklo_epi8(d, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                     _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  for (; i < count; ++i) {
    const uint32_t d = row[i];
    uint32_t out = 0xff000000u;
    for (int c = 0; c < 3; ++c) out |= (((d >> (8 * c)) & 0xff) * keep + add[c]) >> 8 << (8 * c);
    row[i] = out;
  }
}

// Rows of the strip: a full view is filled in a few dozen copies, for a few hundred
// kilobytes at most.
constexpr int kStripRows = 64;
constexpr int kMaxStripWidth = 4096;

struct Strip {
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
  int width = 0;
  Uint32 rgb = 0;  // what the strip holds, with 0xff in the top byte once filled
};

Strip& S() {
  static Strip strip;
  return strip;
}

SDL_Texture* StripFor(SDL_Renderer* renderer, int width, SDL_Color color) {
  Strip& s = S();
  const bool current = s.texture && s.generation == RenderDevice::generation();
  if (!current || s.width < width) {
    if (current) SDL_DestroyTexture(s.texture);
    s.width = std::max(width, current ? s.width : 0);
    s.generation = RenderDevice::generation();
    s.rgb = 0;
    // no alpha channel: the copy blends with the texture's alpha modulation alone
    s.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  s.width, kStripRows);
    if (!s.texture) return nullptr;
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  }
  const Uint32 rgb = 0xff000000u | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  if (s.rgb != rgb) {
    std::vector<Uint32> pixels(static_cast<size_t>(s.width) * kStripRows, rgb);
    if (SDL_UpdateTexture(s.texture, nullptr, pixels.data(), s.width * 4) != 0) return nullptr;
    s.rgb = rgb;
  }
  return s.texture;
}

}  // namespace

bool TranslucentFill::Draw(SDL_Renderer* renderer, const SDL_FRect& dst, SDL_Color color,
                           const SDL_Rect* clip) {
  if (!RenderDevice::software() || color.a == 0 || color.a == 255) return false;
  if (keepingAlpha_ > 0) return false;
  // the whole pixels the renderer's own fill of `dst` covers
  SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y),
                std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
  if (clip && !SDL_IntersectRect(&area, clip, &area)) return true;
  if (SDL_Surface* view = RenderDevice::DirectView()) {
    const SDL_Rect whole{0, 0, view->w, view->h};
    if (SDL_IntersectRect(&area, &whole, &area)) {
      for (int y = area.y; y < area.y + area.h; ++y) {
        BlendRow(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(view->pixels) +
                                             static_cast<size_t>(y) * view->pitch) +
                     area.x,
                 area.w, color);
      }
    }
    RenderDevice::CountDrawCalls();  // one fill on a GPU
    return true;
  }
  if (area.w > kMaxStripWidth) return false;
  SDL_Texture* strip = StripFor(renderer, area.w, color);
  if (!strip) return false;
  SDL_SetTextureColorMod(strip, 255, 255, 255);
  SDL_SetTextureAlphaMod(strip, color.a);
  SDL_RenderSetClipRect(renderer, clip);
  for (int y = area.y; y < area.y + area.h; y += kStripRows) {
    const int rows = std::min(kStripRows, area.y + area.h - y);
    SDL_Rect from{0, 0, area.w, rows}, to{area.x, y, area.w, rows};
    SDL_RenderCopy(renderer, strip, &from, &to);
    RenderDevice::CountDrawCalls();
  }
  return true;
}
