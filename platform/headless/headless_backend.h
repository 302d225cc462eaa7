#pragma once
// The backend without a window: frames are drawn by SDL's software renderer into a surface
// in memory (a SoftwareView), so it runs in CI without a display. Input comes from an
// optional source (an input script) and from events queued on Input directly.

#include <functional>

#include "platform/headless/software_view.h"
#include "platform/render/rgba_image.h"

class Engine;

class HeadlessBackend {
 public:
  explicit HeadlessBackend(int width = 540, int height = 960);
  ~HeadlessBackend();
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // False (logged) when the offscreen surface could not be made.
  bool ok() const { return view_.ok(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Plugs input and drawing into the engine's frame; also the screen capture source.
  void Attach(Engine& engine);
  void Detach();
  // Called at the start of each frame's input phase, before queued events are applied.
  void SetInputSource(std::function<void()> source) { inputSource_ = std::move(source); }

  // Draws the current state now (also what the render phase does).
  void RenderFrame();
  // The last drawn frame.
  bool ReadPixels(RgbaImage& out) const;

 private:
  int width_, height_;
  SoftwareView view_;
  Engine* engine_ = nullptr;
  std::function<void()> inputSource_;
};
