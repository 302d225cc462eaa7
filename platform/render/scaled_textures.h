#pragma once
// Textures scaled once to the size they are drawn at, so that a quad drawn again and again
// is a plain copy (SDL's software renderer would otherwise stretch it every frame, and a
// stretch clipped to a redrawn area samples other texels than the whole one). Kept for the
// bound renderer while they are drawn; the least recently drawn go past a memory budget.

#include <SDL2/SDL.h>

#include <cstdint>

class Texture;

struct ScaledTexture {
  SDL_Texture* texture = nullptr;  // nullptr: draw the source scaled as usual
  uint64_t id = 0;
};

class ScaledTextures {
 public:
  // `src` of `texture` scaled to `width` x `height` pixels, made on first use.
  static ScaledTexture Get(Texture& texture, const SDL_Rect& src, int width, int height);
  // Called once a frame: forgets copies not drawn for a while.
  static void EndFrame();
  // Forgets every copy (their renderer is going).
  static void Clear();
  static size_t bytes();
};
