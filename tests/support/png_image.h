#pragma once
// A PNG the program wrote, read back as RGBA pixels for checks of a few pixels.

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB per pixel, row by row

  explicit PngImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return;
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < width; ++x) {
        const uint8_t* p = row + 4 * x;
        pixels[static_cast<size_t>(y) * width + x] = (p[0] << 16) | (p[1] << 8) | p[2];
      }
    }
    SDL_FreeSurface(rgba);
  }
  bool loaded() const { return !pixels.empty(); }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Whether the pixel is within `tolerance` of `rgb` in every channel.
  bool Near(int x, int y, uint32_t rgb, int tolerance = 24) const {
    return Close(at(x, y), rgb, tolerance);
  }
  static bool Close(uint32_t p, uint32_t rgb, int tolerance) {
    for (int shift : {16, 8, 0}) {
      if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) >
          tolerance) {
        return false;
      }
    }
    return true;
  }
};
