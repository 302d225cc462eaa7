#pragma once
// Translucent flat fills (a dialog's dim, a card's shadow) on the software renderer. SDL
// blends a filled rectangle pixel by pixel through its generic blender; an opaque strip of
// the colour copied with an alpha modulation takes its fast blending path instead, several
// times quicker, within a colour step or two of the blended fill.

#include <SDL2/SDL.h>

class TranslucentFill {
 public:
  // Blends `color` over `dst` (as the renderer's own fill covers it), clipped to `clip`
  // (nullptr: none). False when this cannot be done (a GPU renderer, no strip texture,
  // alpha kept): the caller fills as usual.
  static bool Draw(SDL_Renderer* renderer, const SDL_FRect& dst, SDL_Color color,
                   const SDL_Rect* clip);

  // While one lives, fills keep the target's alpha, which the fast path leaves opaque: a
  // picture to be shown over others (a layer's) is drawn with the renderer's own blending.
  struct KeepingAlpha {
    KeepingAlpha() { ++keepingAlpha_; }
    ~KeepingAlpha() { --keepingAlpha_; }
    KeepingAlpha(const KeepingAlpha&) = delete;
    KeepingAlpha& operator=(const KeepingAlpha&) = delete;
  };

 private:
  static inline int keepingAlpha_ = 0;
};
