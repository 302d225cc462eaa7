#include "platform/render/backdrop.h"

#include "platform/render/draw_list.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {
// Frames a copy may go unused before it is dropped.
constexpr int kUnusedFrames = 120;
constexpr int kSteadyFrames = 6;
// How many times over the unchanged commands must cover the damaged pixels.
constexpr int64_t kWorthLayers = 4;
}  // namespace

void Backdrop::Forget() {
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  commands_ = 0;
  lastUnchanged_ = 0;
}

bool Backdrop::Worth(const DrawList& list, size_t unchanged, const std::vector<SDL_Rect>* areas,
                     int width, int height) const {
  // A copy is a view of memory; it pays when what lies under the change is layers deep (a
  // dialog over a screen), not a background and a card or two (a button pulsing on the hub).
  const std::vector<SDL_Rect> view{{0, 0, width, height}};
  int64_t covered = 0, damaged = 0;
  for (const SDL_Rect& area : areas ? *areas : view) {
    covered += list.CoveredPixels(0, unchanged, area);
    damaged += static_cast<int64_t>(area.w) * area.h;
  }
  return covered >= kWorthLayers * damaged;
}

void Backdrop::Unused() {
  if (texture_ && ++unusedFrames_ > kUnusedFrames) Forget();
}

void Backdrop::ReplayAreas(SDL_Renderer* renderer, const DrawList& list, size_t begin,
                           const std::vector<SDL_Rect>* areas) const {
  if (!areas) {
    list.ReplayRange(renderer, nullptr, begin, list.size());
    return;
  }
  for (const SDL_Rect& area : *areas) list.ReplayRange(renderer, &area, begin, list.size());
}

void Backdrop::Draw(SDL_Renderer* renderer, const DrawList& list, size_t unchanged,
                    const std::vector<SDL_Rect>* areas, int width, int height) {
  const bool current =
      texture_ && generation_ == RenderDevice::generation() && width_ == width && height_ == height;
  const bool usable =
      current && commands_ > 0 && commands_ <= list.size() && list.PrefixHash(commands_) == hash_;
  // A copy is made once the same commands have stayed unchanged under a change for a few
  // frames running, and remade when more of them have (a dialog that finished growing in):
  // making one costs a frame drawn whole, which a change that moves from layer to layer (a
  // piece dragged over a board that lights its cells) would pay again and again.
  const uint64_t unchangedHash = list.PrefixHash(unchanged);
  if (unchanged == lastUnchanged_ && unchangedHash == lastUnchangedHash_) {
    ++steadyFrames_;
  } else {
    steadyFrames_ = 0;
  }
  const bool steady = unchanged > 0 && unchanged < list.size() && steadyFrames_ >= kSteadyFrames &&
                      Worth(list, unchanged, areas, width, height);
  lastUnchanged_ = unchanged;
  lastUnchangedHash_ = unchangedHash;
  if (!usable || (steady && unchanged > commands_)) {
    if (!usable) Unused();
    if (!steady || !Keep(renderer, list, unchanged, unchangedHash, width, height)) {
      ReplayAreas(renderer, list, 0, areas);
      return;
    }
  }
  unusedFrames_ = 0;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  if (!areas) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    RenderDevice::CountDrawCalls();
  } else {
    for (const SDL_Rect& area : *areas) {
      SDL_RenderSetClipRect(renderer, &area);
      SDL_RenderCopy(renderer, texture_, &area, &area);
      RenderDevice::CountDrawCalls();
    }
  }
  ReplayAreas(renderer, list, commands_, areas);
}

bool Backdrop::Keep(SDL_Renderer* renderer, const DrawList& list, size_t unchanged, uint64_t hash,
                    int width, int height) {
  // drawn into the copy, not the view, so the view still gets only its damaged pixels
  if (!texture_ || generation_ != RenderDevice::generation() || width_ != width ||
      height_ != height) {
    Forget();
    texture_ =
        SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) return false;
    generation_ = RenderDevice::generation();
    width_ = width;
    height_ = height;
  }
  commands_ = 0;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
  list.ReplayRange(renderer, nullptr, 0, unchanged);
  SDL_SetRenderTarget(renderer, target);
  commands_ = unchanged;
  hash_ = hash;
  return true;
}
