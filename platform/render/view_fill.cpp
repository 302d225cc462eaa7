/*
 * Paints a solid rectangle by mapping the colour once to the view surface's format and writing it
 * row by row, or returns false to leave the job to the caller.
 */
#include "platform/render/view_fill.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/render_device.h"

bool ViewFill::Draw(SDL_Renderer* renderer, const SDL_FRect& dst, SDL_Color color,
                    const SDL_Rect* clip) {
  if (renderer != RenderDevice::renderer()) return false;
  SDL_Surface* view = RenderDevice::DirectView();
  if (!view) return false;
  // the whole pixels the renderer's own fill covers: truncated, at least one
  SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y),
                std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
  const SDL_Rect whole{0, 0, view->w, view->h};
  // Nothing left after clipping still counts as done; false would make the caller fill again.
  if (clip && !SDL_IntersectRect(&area, clip, &area)) return true;
  if (!SDL_IntersectRect(&area, &whole, &area)) return true;
  const uint32_t pixel = SDL_MapRGBA(view->format, color.r, color.g, color.b, color.a);
  for (int y = area.y; y < area.y + area.h; ++y) {
    // pitch counts bytes, so the step goes through a byte pointer.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(view->pixels) +
                                            static_cast<size_t>(y) * view->pitch);
    std::fill_n(row + area.x, area.w, pixel);
  }
  RenderDevice::CountDrawCalls();
  return true;
}
