#pragma once
// Fills that overwrite the view's pixels (opaque ones, or a picture's background) on the
// software renderer, written into the view ourselves. SDL fills a rectangle with stores that
// bypass the cache, so the blending drawn over it next reads every pixel back from memory:
// a list of cards paid more for its fills than for all its blending.

#include <SDL2/SDL.h>

class ViewFill {
 public:
  // Writes `color` over the pixels the renderer's own fill of `dst` covers, clipped to `clip`
  // (nullptr: none). False when the renderer is not drawing into a view whose pixels are
  // ours (a GPU, a texture target): the caller fills as usual.
  static bool Draw(SDL_Renderer* renderer, const SDL_FRect& dst, SDL_Color color,
                   const SDL_Rect* clip);
};
