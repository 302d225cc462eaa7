#pragma once
// Pixels in memory, 4 bytes each (R, G, B, A), rows top to bottom.

#include <cstdint>
#include <string>
#include <vector>

struct RgbaPixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const RgbaPixel&) const = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  // (x, y) from the top-left; out of range reads as transparent black.
  RgbaPixel At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};
