#include "platform/headless/software_view.h"

#include <SDL2/SDL.h>

#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

SoftwareView::~SoftwareView() {
  Release();
}

void SoftwareView::Release() {
  // unbound first, so that a renderer made later at the same address still counts as new
  if (RenderDevice::renderer() == renderer_) RenderDevice::Bind(nullptr);
  RenderDevice::SetView(renderer_, nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  width_ = height_ = 0;
}

bool SoftwareView::Resize(int width, int height) {
  Release();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawPixelFormat);
  if (surface_) {
    // copied out as it is, never blended over anything
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) {
    Log::Error(std::string("cannot make the offscreen renderer: ") + SDL_GetError());
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  RenderDevice::SetView(renderer_, surface_);
  Screen::SetViewSize(width, height);
  FrameRenderer::Invalidate();  // a new surface shows nothing drawn yet
  return true;
}

bool SoftwareView::Render() {
  if (!renderer_) return false;
  if (!FrameRenderer::Render(renderer_, width_, height_)) return false;
  SDL_RenderPresent(renderer_);  // the renderer's queued drawing done
  return true;
}

bool SoftwareView::ReadPixels(RgbaImage& out) const {
  if (!surface_) return false;
  out.width = width_;
  out.height = height_;
  out.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  SDL_ConvertPixels(width_, height_, kDrawPixelFormat, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, out.pixels.data(), width_ * 4);
  return true;
}
