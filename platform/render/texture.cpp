#include "platform/render/texture.h"

#include <SDL2/SDL.h>

#include "platform/engine/log.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {
uint64_t nextTextureId = 1;
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)), id_(NewId()) {
  Adopt(surface);
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Texture::Texture(int width, int height, std::function<SDL_Surface*()> paint, std::string name)
    : paint_(std::move(paint)),
      width_(width),
      height_(height),
      name_(std::move(name)),
      id_(NewId()) {}

void Texture::Adopt(SDL_Surface* surface) {
  if (!surface) return;
  if (surface->format->format != kDrawPixelFormat) {
    surface_ = SDL_ConvertSurfaceFormat(surface, kDrawPixelFormat, 0);
    SDL_FreeSurface(surface);
  } else {
    surface_ = surface;
  }
}

SDL_Surface* Texture::surface() {
  if (paint_) {
    auto paint = std::move(paint_);
    paint_ = nullptr;
    Adopt(paint());
    if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
      Log::Error("texture " + name_ + " was painted at another size than announced");
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
  }
  return surface_;
}

uint64_t Texture::NewId() {
  return nextTextureId++;
}

Texture::~Texture() {
  // A texture of a renderer that is gone was freed with it.
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get() {
  SDL_Renderer* renderer = RenderDevice::renderer();
  if (!renderer || !surface()) return nullptr;
  if (texture_ && generation_ == RenderDevice::generation()) return texture_;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  generation_ = RenderDevice::generation();
  if (!texture_) {
    Log::Error("cannot upload texture " + name_ + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  return texture_;
}
