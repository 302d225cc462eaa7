#pragma once
// Shrinking pixels by more than half: the bilinear filter reads only the four texels nearest
// each target pixel and skips the rest, which breaks thin lines and round edges into steps.
// This halves the source by averaging (as mip levels are made) until it is within twice the
// target, so the bilinear stretch that follows sees every texel.

#include <SDL2/SDL.h>

// `src` of `pixels` (kDrawPixelFormat) reduced to at most twice `width` x `height`, as a new
// surface the caller frees; nullptr when no reduction is needed or it could not be made.
SDL_Surface* ShrinkForStretch(SDL_Surface* pixels, const SDL_Rect& src, int width, int height);
