#pragma once
// An animated GIF decoded into whole frames: each frame is the full canvas after its image
// was drawn (disposal and transparency applied), with the time it stays on screen.

#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

struct GifFrame {
  RgbaImage image;
  float seconds = 0.1f;
};

struct GifAnimation {
  int width = 0;
  int height = 0;
  std::vector<GifFrame> frames;

  bool empty() const { return frames.empty(); }
  float TotalSeconds() const;

  // Frames of a delay under 2/100 s show for 1/10 s, as browsers do: such files were made
  // for players that did so.
  static constexpr float kMinimumDelay = 0.02f;
  static constexpr float kShortDelayShown = 0.1f;
  // Files larger than this (canvas side, or decoded bytes of all frames) are refused.
  static constexpr int kMaxSide = 4096;
  static constexpr size_t kMaxDecodedBytes = size_t{128} << 20;

  // Decodes a file; on failure returns an empty animation and sets `error` to one line.
  static GifAnimation Load(const std::string& path, std::string* error = nullptr);
};
