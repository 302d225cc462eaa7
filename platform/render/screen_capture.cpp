/*
 * Passes the last frame from whichever source the backend registered to the caller, or on to a PNG
 * file, logging the reason for each failure.
 */
#include "platform/render/screen_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/engine/log.h"

namespace {
ScreenCapture::Source& CurrentSource() {
  // Built on first use, so a source can be set even during static initialisation.
  static ScreenCapture::Source source;
  return source;
}
}  // namespace

void ScreenCapture::SetSource(Source source) {
  CurrentSource() = std::move(source);
}

bool ScreenCapture::CaptureScreenshotAsImage(RgbaImage& out) {
  if (!CurrentSource()) {
    Log::Error("screen capture: nothing draws frames");
    return false;
  }
  if (!CurrentSource()(out) || out.empty()) {
    Log::Error("screen capture: the frame could not be read");
    return false;
  }
  return true;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  RgbaImage image;
  return CaptureScreenshotAsImage(image) && WritePng(image, path);
}

bool ScreenCapture::WritePng(const RgbaImage& image, const std::string& path) {
  // SDL trusts the given size, so a buffer shorter than four bytes per pixel would be read past
  // its end.
  if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
    Log::Error("cannot write " + path + ": empty image");
    return false;
  }
  // The surface borrows the image's pixels without copying them, so they must outlive it; saving
  // only reads them, which makes the const_cast harmless.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    Log::Error("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}
