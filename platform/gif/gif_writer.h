#pragma once
// Writes frames as a looping animated GIF, for the tools that make sample promotions and for
// tests. Colours are reduced to a fixed 6x6x6 cube; pixels under half opacity are transparent.

#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

struct GifWriterFrame {
  RgbaImage image;      // every frame the same size
  int delayHundredths;  // the file's unit of time
};

// False, with `error` set to one line, when the file cannot be written.
bool WriteGif(const std::string& path, const std::vector<GifWriterFrame>& frames,
              std::string* error = nullptr);
