#include "platform/render/translucent_fill.h"

#include <algorithm>
#include <vector>

#include "platform/render/render_device.h"

namespace {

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
