#include "platform/render/texture.h"

#include <SDL2/SDL.h>

#include "platform/engine/log.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {
uint64_t nextTextureId = 1;
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)), id_(NewId()) {
  if (!surface) return;
  if (surface->format->format != kDrawPixelFormat) {
    surface_ = SDL_ConvertSurfaceFormat(surface, kDrawPixelFormat, 0);
    SDL_FreeSurface(surface);
  } else {
    surface_ = surface;
  }
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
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
  if (!renderer || !surface_) return nullptr;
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
