#pragma once
// A view drawn on the CPU: SDL's software renderer writing into a surface of our own in
// kDrawPixelFormat, handed to RenderDevice so that our own blending writes the same pixels.
// The offscreen backend draws into one, and so does the window without an accelerated
// renderer, which then only copies the finished frame out.

#include "platform/render/rgba_image.h"

struct SDL_Surface;
struct SDL_Renderer;

class SoftwareView {
 public:
  SoftwareView() = default;
  ~SoftwareView();
  SoftwareView(const SoftwareView&) = delete;
  SoftwareView& operator=(const SoftwareView&) = delete;

  // (Re)makes the surface and its renderer at width x height. Every texture made for the
  // renderer before is stale and the next frame is drawn whole. False (logged) on failure,
  // with no view left.
  bool Resize(int width, int height);
  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels, complete once Render returns.
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Draws the current frame; false when it was the same as the last and nothing was drawn.
  bool Render();
  // The last drawn frame.
  bool ReadPixels(RgbaImage& out) const;

 private:
  void Release();

  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};
