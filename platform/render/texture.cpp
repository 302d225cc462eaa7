/*
 * Keeps pixels in an SDL surface and uploads them when Get asks for them. Uploaded textures form a
 * doubly linked list ordered by last draw, with newest and oldest as its ends. Get moves a texture
 * to the front, and EndFrame advances the frame counter and releases from the back. Surfaces
 * survive a release, so a later Get can upload again.
 */
#include "platform/render/texture.h"

#include <SDL2/SDL.h>

#include "platform/engine/log.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {
uint64_t nextTextureId = 1;
uint64_t frame = 0;
// The uploads, by when they were last drawn. Plain pointers, so textures in registries that
// outlive this file's statics unlink safely at exit.
Texture* newest = nullptr;
Texture* oldest = nullptr;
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
    // The source is freed whether or not the conversion works; on failure surface_ stays nullptr
    // and the texture is empty.
    surface_ = SDL_ConvertSurfaceFormat(surface, kDrawPixelFormat, 0);
    SDL_FreeSurface(surface);
  } else {
    surface_ = surface;
  }
}

SDL_Surface* Texture::surface() {
  if (paint_) {
    auto paint = std::move(paint_);
    // Cleared before the call so that paint runs once, even if it fails; a moved-from function is
    // not guaranteed to be empty.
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
  Release();
  if (surface_) SDL_FreeSurface(surface_);
}

// Only for a texture that is in the list: with both neighbours null, an unlinked one would reset
// newest and oldest and lose the whole list.
void Texture::Unlink() {
  (newer_ ? newer_->older_ : newest) = older_;
  (older_ ? older_->newer_ : oldest) = newer_;
  newer_ = older_ = nullptr;
}

void Texture::Release() {
  if (!texture_) return;
  // A texture of a renderer that is gone was freed with it.
  if (generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  Unlink();
}

// The list is in draw order, so the loop can stop at the first recent upload. With a limit of 4,
// one drawn at frame 10 survives through 14 and is freed when the counter reaches 15.
void Texture::EndFrame() {
  ++frame;
  while (oldest && frame - oldest->lastDrawn_ > kUnusedFrames) oldest->Release();
}

bool Texture::Uniform(const SDL_Rect& src, uint8_t rgba[4]) {
  auto key = std::make_tuple(src.x, src.y, src.w, src.h);
  auto it = uniform_.find(key);
  if (it == uniform_.end()) {
    uint32_t found = 0;  // a uniform fully transparent rect counts as mixed: it draws nothing
    SDL_Surface* s = surface();
    if (s && src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= s->w &&
        src.y + src.h <= s->h) {
      const auto* row0 = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                           static_cast<size_t>(src.y) * s->pitch);
      found = row0[src.x];
      // A mismatch sets found to 0, which ends this loop as well as the inner one.
      for (int y = src.y; y < src.y + src.h && found; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * s->pitch);
        for (int x = src.x; x < src.x + src.w; ++x) {
          if (row[x] != found) {
            found = 0;
            break;
          }
        }
      }
    }
    it = uniform_.emplace(key, found).first;
  }
  uint32_t argb = it->second;
  if ((argb >> 24) == 0) return false;
  // The stored value is ARGB: 0x80FF0000 comes out as 255, 0, 0, 128.
  rgba[0] = static_cast<uint8_t>(argb >> 16);
  rgba[1] = static_cast<uint8_t>(argb >> 8);
  rgba[2] = static_cast<uint8_t>(argb);
  rgba[3] = static_cast<uint8_t>(argb >> 24);
  return true;
}

SDL_Texture* Texture::Get() {
  SDL_Renderer* renderer = RenderDevice::renderer();
  if (!renderer || !surface()) return nullptr;
  if (!texture_ || generation_ != RenderDevice::generation()) {
    // Also unlinks an upload left from an earlier renderer, so the texture is out of the list
    // before it is added again below.
    Release();
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    generation_ = RenderDevice::generation();
    if (!texture_) {
      Log::Error("cannot upload texture " + name_ + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  } else if (newest == this) {
    lastDrawn_ = frame;
    return texture_;
  } else {
    Unlink();
  }
  // New and moved uploads both arrive here unlinked, with newer_ null as the front of the list
  // requires.
  lastDrawn_ = frame;
  older_ = newest;
  (newest ? newest->newer_ : oldest) = this;
  newest = this;
  return texture_;
}
