/*
 * Runs the game's window on SDL: opens it, letterboxes a view of fixed aspect inside it, queues
 * SDL events as input and shows finished frames. Open picks one of two paths, a renderer with a
 * target texture or a SoftwareView copied to the window's surface, and later methods branch on
 * softwareView_. Attach gives the engine callbacks for input, drawing and capture. UpdateViewport
 * computes the view's offset, size and point scale, which pointer mapping and presenting share, so
 * it must run again when the output size or orientation changes. repaint_ makes RenderFrame
 * present even an unchanged picture.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/application.h"
#include "platform/engine/backend_hooks.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/headless/software_view.h"
#include "platform/input/input.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/screen_capture.h"

namespace {

constexpr SDL_Color kBars{28, 35, 51, 255};  // beside the view when the window is not 9:16

// Offsets from the first letter and digit rely on KeyCode keeping A to Z and Alpha0 to Alpha9
// consecutive: SDLK_c is 2 past SDLK_a and gives A + 2. None tells HandleEvent to drop the key.
KeyCode FromSdlKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_F3:
      return KeyCode::F3;
    default:
      return KeyCode::None;
  }
}

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// Detach comes first because the callbacks given out in Attach capture this. Then the texture goes
// before its renderer and the renderer before its window, each made from the next.
SdlBackend::~SdlBackend() {
  Detach();
  softwareView_.reset();
  if (RenderDevice::renderer() == renderer_) RenderDevice::Bind(nullptr);
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::FitPortrait(int areaWidth, int areaHeight, int& width, int& height) {
  // whole multiples of 9x16 keep the ratio exact
  int unit = std::max(1, std::min(areaWidth / 9, areaHeight / 16));
  width = unit * 9;
  height = unit * 16;
}

bool SdlBackend::Open(const std::string& title, int width, int height, bool fitDisplay,
                      std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // touches arrive as finger events; SDL's mouse copies of them would press twice
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_Rect usable{0, 0, 0, 0};
  bool knowsDisplay = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
  // Reads width and height by reference, so the later call tests the size FitPortrait has just
  // set. A size of 0 never fits.
  auto fits = [&](int top, int bottom) {
    return width > 0 && height > 0 && width <= usable.w && height + top + bottom <= usable.h;
  };
  if (fitDisplay && knowsDisplay && !fits(0, 0)) FitPortrait(usable.w, usable.h, width, height);
  if (width <= 0 || height <= 0) {
    width = 540;
    height = 960;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // the title bar counts too: known only once the window is up
  int top = 0, left = 0, bottom = 0, right = 0;
  if (fitDisplay && knowsDisplay &&
      SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && !fits(top, bottom)) {
    // With 1040 usable rows and a 30-pixel title bar, 585x1040 no longer fits: 1010 / 16 gives 63,
    // so the window becomes 567x1008.
    FitPortrait(usable.w - left - right, usable.h - top - bottom, width, height);
    SDL_SetWindowSize(window_, width, height);
  }
  if (knowsDisplay) {
    // The title bar's height is added so that the bar, too, stays in the usable area; max keeps a
    // window larger than the area from starting above or left of it.
    SDL_SetWindowPosition(window_, usable.x + std::max(0, (usable.w - width) / 2),
                          usable.y + top + std::max(0, (usable.h - top - bottom - height) / 2));
  }
  // HandleEvent compares a resize with these to tell this backend's own size from the player's.
  ownWidth_ = width;
  ownHeight_ = height;
  Log::Info("window " + std::to_string(width) + "x" + std::to_string(height) +
            (knowsDisplay ? " in a usable area of " + std::to_string(usable.w) + "x" +
                                std::to_string(usable.h)
                          : std::string()));
  SDL_SetWindowMinimumSize(window_, 180, 180);
  // SDL's software renderer on the window would draw into a texture, never into pixels our
  // own blending can write: drawing on the CPU is done in a view of ours instead
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) {
    Log::Info("software rendering asked for, drawing in software");
  } else {
    renderer_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      Log::Info("the renderer draws in software, drawing in software");
    } else if (!renderer_) {
      Log::Info(std::string("no accelerated renderer (") + SDL_GetError() +
                "), drawing in software");
    }
  }
  if (!renderer_ && !OpenSoftware(error)) return false;
  // Counts as already shown, so that the first RenderFrame does not swap the window's sides.
  // UpdateViewport needs the path chosen above, as it asks either the renderer or the window for
  // the output size.
  drawnOrientation_ = static_cast<int>(Screen::orientation());
  UpdateViewport();
  return true;
}

bool SdlBackend::OpenSoftware(std::string& error) {
  // X11 takes our pixels as they are; another renderer's texture behind the window's surface
  // would add an upload and a draw to every frame (the environment's setting still wins)
  const char* video = SDL_GetCurrentVideoDriver();
  if (video && std::strcmp(video, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // SDL settles framebuffer acceleration when it first makes the surface, so the hint must be set
  // by now. The window owns the surface; nobody here frees it.
  if (!SDL_GetWindowSurface(window_)) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  softwareView_ = std::make_unique<SoftwareView>();
  return true;
}

void SdlBackend::Attach(Engine& engine) {
  engine_ = &engine;
  AttachBackend(
      engine,
      [this] {
        // Both sources run before ProcessFrame, so whatever they queue is there for it in the same
        // frame.
        if (inputSource_) inputSource_();
        PollEvents();
        Input::ProcessFrame();
      },
      [this] { RenderFrame(); }, [this](RgbaImage& out) { return ReadPixels(out); });
}

void SdlBackend::Detach() {
  DetachBackend(engine_);
  engine_ = nullptr;
}

void SdlBackend::UpdateViewport() {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  if (softwareView_) {
    SDL_GetWindowSizeInPixels(window_, &outW, &outH);
  } else {
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  }
  SDL_GetWindowSize(window_, &winW, &winH);
  // Pointer positions come in window points, the view is laid out in output pixels: 1080 pixels
  // across 540 points give 2. A width of 0 gives 1 instead of a division by zero.
  pointScale_ = winW > 0 ? static_cast<float>(outW) / winW : 1;
  bool portrait = Screen::orientation() == ScreenOrientation::Portrait;
  float aspect = portrait ? 9.0f / 16.0f : 16.0f / 9.0f;  // width over height
  // Fits the width first, then the height if that is too tall. In portrait, 1600x900 gives h =
  // 2844, so h becomes 900 and w 506, leaving bars of 547 pixels on each side.
  int w = outW, h = static_cast<int>(std::lround(outW / aspect));
  if (h > outH) {
    h = outH;
    w = static_cast<int>(std::lround(outH * aspect));
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  viewX_ = (outW - w) / 2;
  viewY_ = (outH - h) / 2;
  bool made = softwareView_ ? softwareView_->ok() : target_ != nullptr;
  // Buffers are remade for a new size, or after an attempt that failed; when only the offsets
  // change, the drawn pixels are kept.
  if (w != viewW_ || h != viewH_ || !made) {
    viewW_ = w;
    viewH_ = h;
    if (softwareView_) {
      softwareView_->Resize(w, h);  // logged when it fails; nothing is drawn until it works
    } else {
      if (target_) SDL_DestroyTexture(target_);
      target_ = SDL_CreateTexture(renderer_, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!target_) Log::Error(std::string("cannot make the view texture: ") + SDL_GetError());
      FrameRenderer::Invalidate();
    }
  }
  Screen::SetViewSize(viewW_, viewH_);
}

// Clamps to the view and reports separately whether the point was inside, so a drag over the bars
// follows the view's edge. At scale 1 with viewX_ 547, viewY_ 0 and a 506x900 view, (800, 100)
// becomes (253, 800).
bool SdlBackend::ToView(float windowX, float windowY, float& x, float& y) const {
  float px = windowX * pointScale_ - viewX_;
  float py = windowY * pointScale_ - viewY_;
  x = std::clamp(px, 0.0f, static_cast<float>(viewW_));
  y = viewH_ - std::clamp(py, 0.0f, static_cast<float>(viewH_));
  return px >= 0 && py >= 0 && px <= viewW_ && py <= viewH_;
}

void SdlBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  float x = 0, y = 0;
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      FrameRenderer::Invalidate();  // the view texture lost its pixels
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (engine_) engine_->SetApplicationPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (engine_) engine_->SetApplicationPaused(false);
      break;
    case SDL_WINDOWEVENT:
      repaint_ = true;  // exposed, resized, shown again
      // on the desktop, the player's attention is the window's focus
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && engine_)
        engine_->SetApplicationPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && engine_)
        engine_->SetApplicationPaused(false);
      // SIZE_CHANGED also comes for sizes set by the program, so the layout hangs on it; RESIZED
      // below is used for noticing the player's own size.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateViewport();
      if (event.window.event == SDL_WINDOWEVENT_RESIZED &&
          (event.window.data1 != ownWidth_ || event.window.data2 != ownHeight_)) {
        resizedByPlayer_ = true;
        Log::Info("Window resized to " + std::to_string(event.window.data1) + "x" +
                  std::to_string(event.window.data2));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.keysym.sym == SDLK_F11) {
        // Skipping repeats makes a held F11 switch once. Neither its press nor its release reaches
        // the game.
        if (event.type == SDL_KEYDOWN && !event.key.repeat) ToggleFullScreen();
        break;
      }
      KeyCode key = FromSdlKey(event.key.keysym.sym);
      if (key == KeyCode::None) break;
      if (event.type == SDL_KEYDOWN) {
        Input::QueueKeyDown(key);
      } else {
        Input::QueueKeyUp(key);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      int button = ButtonIndex(event.button.button);
      if (button < 0) break;
      bool inside =
          ToView(static_cast<float>(event.button.x), static_cast<float>(event.button.y), x, y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (inside) Input::QueuePointerDown({x, y}, button);  // a press on the bars is nothing
      } else {
        // Sent even from outside the view, at the clamped position, or a press begun inside and
        // released over the bars would stay held.
        Input::QueuePointerUp({x, y}, button);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      ToView(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), x, y);
      Input::QueuePointerMove({x, y});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // the first finger down is the pointer until it lifts
      if (event.type == SDL_FINGERDOWN && activeFinger_ < 0) activeFinger_ = event.tfinger.fingerId;
      if (event.tfinger.fingerId != activeFinger_) break;
      int winW = 0, winH = 0;
      SDL_GetWindowSize(window_, &winW, &winH);
      bool inside = ToView(event.tfinger.x * winW, event.tfinger.y * winH, x, y);
      if (event.type == SDL_FINGERDOWN) {
        if (inside) {
          Input::QueuePointerDown({x, y});
        } else {
          // Lets go of a finger that landed on the bars: its moves and lift are then ignored, and
          // another finger can become the pointer.
          activeFinger_ = -1;
        }
      } else if (event.type == SDL_FINGERMOTION) {
        Input::QueuePointerMove({x, y});
      } else {
        Input::QueuePointerUp({x, y});
        activeFinger_ = -1;
      }
      break;
    }
    default:
      break;
  }
}

void SdlBackend::RenderFrame() {
  if (!renderer_ && !softwareView_) return;
  int orientation = static_cast<int>(Screen::orientation());
  if (drawnOrientation_ != orientation) {
    drawnOrientation_ = orientation;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Recorded swapped, 540x960 as 960x540, so the resize event this causes is not taken for the
    // player's.
    ownWidth_ = h;
    ownHeight_ = w;
    SDL_SetWindowSize(window_, h, w);  // turn the window with the game
    UpdateViewport();
  }
  bool drawn = false;
  if (softwareView_) {
    drawn = softwareView_->Render();
  } else {
    if (!target_) return;
    SDL_SetRenderTarget(renderer_, target_);
    drawn = FrameRenderer::Render(renderer_, viewW_, viewH_);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  // an unchanged frame costs the window nothing either: it keeps showing the last one
  if (!drawn && !repaint_) return;
  // Taken before the flag is cleared, and cleared before PresentSoftware, which may raise it again
  // on failure.
  bool whole = repaint_;
  repaint_ = false;
  if (softwareView_) {
    PresentSoftware(whole);
    return;
  }
  RenderDevice::CountDrawCalls(2);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer_);
  SDL_Rect dst{viewX_, viewY_, viewW_, viewH_};
  // The view replaces what is under it, so alpha left in its pixels cannot let the bar colour
  // through.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::PresentSoftware(bool whole) {
  SDL_Surface* view = softwareView_->surface();
  if (!view) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);  // a new one after a resize
  // A different surface lacks the earlier frames, so copying only the changed areas would leave
  // the rest of the window wrong.
  whole = whole || screen != shownOn_;
  shownOn_ = screen;
  // only what the frame drew changed: the rest of the window still shows the frames before
  const std::vector<SDL_Rect>* drawn = FrameRenderer::lastDrawnAreas();
  shownAreas_.clear();
  if (whole || !drawn) {
    shownAreas_.push_back({0, 0, view->w, view->h});
  } else {
    // A copy, because the loop below shifts these rectangles into window coordinates in place, and
    // the renderer's list stays in view coordinates.
    shownAreas_ = *drawn;
  }
  bool ok = screen != nullptr;
  if (ok && whole) {
    RenderDevice::CountDrawCalls();
    ok = SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kBars.r, kBars.g, kBars.b)) == 0;
  }
  for (SDL_Rect& area : shownAreas_) {
    if (!ok) break;
    // Kept before the shift: with viewX_ 547, an area at x = 10 is read from 10 and written at
    // 557.
    SDL_Rect from = area;
    area.x += viewX_;
    area.y += viewY_;
    SDL_Rect to = area;  // the blit clips its rectangle
    RenderDevice::CountDrawCalls();
    ok = SDL_BlitSurface(view, &from, screen, &to) == 0;
  }
  if (ok && !shownAreas_.empty()) {
    ok = (whole ? SDL_UpdateWindowSurface(window_)
                : SDL_UpdateWindowSurfaceRects(window_, shownAreas_.data(),
                                               static_cast<int>(shownAreas_.size()))) == 0;
  }
  if (!ok) {
    // shown whole again next frame; said once, not sixty times a second
    repaint_ = true;
    if (!presentFailed_) Log::Error(std::string("cannot show the view: ") + SDL_GetError());
  }
  presentFailed_ = !ok;
}

void SdlBackend::ToggleFullScreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Error(std::string("cannot change full screen: ") + SDL_GetError());
  }
  UpdateViewport();
}

bool SdlBackend::PlayerSize(int& width, int& height) const {
  if (!window_ || !resizedByPlayer_) return false;
  // Full-screen and maximised sizes follow the display, not the player's dragging, so they are not
  // reported; width and height stay as they were.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return false;
  SDL_GetWindowSize(window_, &width, &height);
  return width > 0 && height > 0;
}

bool SdlBackend::ReadPixels(RgbaImage& out) {
  if (softwareView_) return softwareView_->ReadPixels(out);
  if (!renderer_ || !target_) return false;
  out.width = viewW_;
  out.height = viewH_;
  // Four bytes a pixel in tightly packed rows: 540x960 takes 2,073,600 bytes. The cast makes the
  // whole product size_t.
  out.pixels.assign(static_cast<size_t>(viewW_) * viewH_ * 4, 0);
  // SDL_RenderReadPixels reads the current target, so binding the view texture leaves the bars out
  // of the picture.
  SDL_SetRenderTarget(renderer_, target_);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                                viewW_ * 4);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) Log::Error(std::string("cannot read the view: ") + SDL_GetError());
  return rc == 0;
}
