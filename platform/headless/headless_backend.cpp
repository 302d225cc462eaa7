#include "platform/headless/headless_backend.h"

#include <SDL2/SDL.h>

#include "platform/engine/backend_hooks.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/input/input.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/screen_capture.h"

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawPixelFormat);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("cannot make the offscreen renderer: ") + SDL_GetError());
    return;
  }
  RenderDevice::SetView(renderer_, surface_);
  Screen::SetViewSize(width, height);
  FrameRenderer::Invalidate();  // a new surface shows nothing drawn yet
}

HeadlessBackend::~HeadlessBackend() {
  Detach();
  if (RenderDevice::renderer() == renderer_) RenderDevice::Bind(nullptr);
  RenderDevice::SetView(renderer_, nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::Attach(Engine& engine) {
  engine_ = &engine;
  AttachBackend(
      engine,
      [this] {
        if (inputSource_) inputSource_();
        Input::ProcessFrame();
      },
      [this] { RenderFrame(); }, [this](RgbaImage& out) { return ReadPixels(out); });
}

void HeadlessBackend::Detach() {
  DetachBackend(engine_);
  engine_ = nullptr;
}

void HeadlessBackend::RenderFrame() {
  if (!renderer_) return;
  if (FrameRenderer::Render(renderer_, width_, height_)) SDL_RenderPresent(renderer_);
}

bool HeadlessBackend::ReadPixels(RgbaImage& out) const {
  if (!surface_) return false;
  out.width = width_;
  out.height = height_;
  out.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  SDL_ConvertPixels(width_, height_, kDrawPixelFormat, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.pixels.data(), width_ * 4);
  return true;
}
