#pragma once
// The desktop window: a resizable portrait window, by default the largest 9:16 size that fits
// the display's usable area, whose game view is letterboxed to keep 9:16 (16:9 in landscape).
// F11 toggles full screen. Drawn with an accelerated renderer with vsync into a view
// texture; without one (or with SDL's software renderer asked for), drawn on the CPU into a
// view of our own whose finished frames are copied to the window's surface. Mouse and touch
// feed the one pointer; window close quits.

#include <SDL2/SDL_rect.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/rgba_image.h"

class Engine;
class SoftwareView;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

class SdlBackend {
 public:
  SdlBackend() = default;
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Opens the window at width x height; with `fitDisplay`, a size of 0 or one larger than the
  // display's usable area becomes the largest 9:16 size that fits it. False with `error` set
  // when no window can be had.
  bool Open(const std::string& title, int width, int height, bool fitDisplay, std::string& error);
  // The largest portrait 9:16 size in whole pixels inside an area (at least 9x16).
  static void FitPortrait(int areaWidth, int areaHeight, int& width, int& height);
  // The window's size when the player resized it (not in full screen); false otherwise.
  bool PlayerSize(int& width, int& height) const;
  void ToggleFullScreen();
  // Plugs event polling and drawing into the engine's frame; also the screen capture source.
  void Attach(Engine& engine);
  void Detach();
  // Called at the start of each frame's input phase, before the window's events.
  void SetInputSource(std::function<void()> source) { inputSource_ = std::move(source); }
  // The last drawn game view (without the letterbox bars).
  bool ReadPixels(RgbaImage& out);

 private:
  void PollEvents();
  void HandleEvent(const SDL_Event& event);
  void RenderFrame();
  // Draws on the CPU from now on; false with `error` set when the window has no surface.
  bool OpenSoftware(std::string& error);
  // Copies what the view drew to the window's surface; `whole` copies all and the bars too.
  void PresentSoftware(bool whole);
  void UpdateViewport();
  // Window coordinates to game view pixels (y up); false outside the view.
  bool ToView(float windowX, float windowY, float& x, float& y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<SoftwareView> softwareView_;             // instead of renderer_ and target_
  int viewX_ = 0, viewY_ = 0, viewW_ = 540, viewH_ = 960;  // in output pixels
  float pointScale_ = 1;  // output pixels per window point (high-DPI)
  long long activeFinger_ = -1;
  Engine* engine_ = nullptr;
  bool videoStarted_ = false;
  int drawnOrientation_ = 0;  // the Screen orientation the window was last shaped for
  bool resizedByPlayer_ = false;
  bool repaint_ = true;  // the window must show the view again though the view is unchanged
  bool presentFailed_ = false;
  SDL_Surface* shownOn_ = nullptr;  // the window's surface the view was last copied to
  std::vector<SDL_Rect> shownAreas_;
  int ownWidth_ = 0, ownHeight_ = 0;  // the last size this backend set itself
  std::function<void()> inputSource_;
};
