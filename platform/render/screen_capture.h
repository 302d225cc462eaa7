#pragma once
// Full-screen capture of the last drawn frame, as pixels or a PNG file. The backend that
// draws frames is the source.

#include <functional>
#include <string>

#include "platform/render/rgba_image.h"

class ScreenCapture {
 public:
  using Source = std::function<bool(RgbaImage&)>;
  // Backends register how to read their last frame; an empty source removes it.
  static void SetSource(Source source);

  // The last drawn frame; false (logged) when nothing draws frames.
  static bool CaptureScreenshotAsImage(RgbaImage& out);
  // Writes the last drawn frame as PNG; false (logged) on failure.
  static bool CaptureScreenshot(const std::string& path);
  static bool WritePng(const RgbaImage& image, const std::string& path);
};
