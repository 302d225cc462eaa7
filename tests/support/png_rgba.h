/*
 * Decodes an image file with SDL_image, converts it to four bytes per pixel and copies it into the
 * caller's image, which stays untouched when loading or conversion fails.
 */
#pragma once
// A PNG read into an RgbaImage, for comparing whole frames.

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/render/rgba_image.h"

inline bool LoadPng(const std::filesystem::path& path, RgbaImage& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    // Copied row by row because a surface's pitch may be larger than width * 4, while `out` holds
    // its rows without padding.
    std::copy_n(row, static_cast<size_t>(rgba->w) * 4,
                &out.pixels[static_cast<size_t>(y) * rgba->w * 4]);
  }
  SDL_FreeSurface(rgba);
  return true;
}
