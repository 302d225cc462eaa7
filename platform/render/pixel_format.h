#pragma once
// The pixel layout of every surface and texture drawn with: SDL's software blitter has its
// fast alpha and copy paths for this one, so tinted and faded quads never go pixel by pixel.

#include <SDL2/SDL_pixels.h>

constexpr Uint32 kDrawPixelFormat = SDL_PIXELFORMAT_ARGB8888;
