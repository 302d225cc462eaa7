#include "platform/render/scaled_textures.h"

#include <list>
#include <map>
#include <tuple>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace {

// Enough for every panel of two full screens at 1080x1920; a screen needs far less.
constexpr size_t kBudgetBytes = 24u << 20;
constexpr uint64_t kUnusedFrames = 120;

using Key = std::tuple<uint64_t, int, int, int, int, int, int>;

struct Entry {
  SDL_Texture* texture = nullptr;
  uint64_t id = 0;
  size_t bytes = 0;
  uint64_t lastFrame = 0;
  std::list<Key>::iterator order;  // in `recent`, most recent first
};

struct Cache {
  std::map<Key, Entry> entries;
  std::list<Key> recent;
  size_t bytes = 0;
  uint64_t frame = 0;
  uint64_t generation = 0;
};

Cache& C() {
  static Cache cache;
  return cache;
}

void Drop(Cache& c, std::map<Key, Entry>::iterator it) {
  if (c.generation == RenderDevice::generation()) SDL_DestroyTexture(it->second.texture);
  c.bytes -= it->second.bytes;
  c.recent.erase(it->second.order);
  c.entries.erase(it);
}

}  // namespace

ScaledTexture ScaledTextures::Get(Texture& texture, const SDL_Rect& src, int width, int height) {
  Cache& c = C();
  SDL_Renderer* renderer = RenderDevice::renderer();
  SDL_Surface* pixels = texture.surface();
  if (!renderer || !pixels || width <= 0 || height <= 0) return {};
  if (c.generation != RenderDevice::generation()) {
    Clear();  // made for another renderer, which freed them
    c.generation = RenderDevice::generation();
  }
  Key key{texture.id(), src.x, src.y, src.w, src.h, width, height};
  if (auto it = c.entries.find(key); it != c.entries.end()) {
    it->second.lastFrame = c.frame;
    c.recent.splice(c.recent.begin(), c.recent, it->second.order);
    return {it->second.texture, it->second.id};
  }
  size_t bytes = static_cast<size_t>(width) * height * 4;
  if (bytes > kBudgetBytes / 4) return {};
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawPixelFormat);
  if (!scaled) return {};
  // the same filter the renderer scales with, into a surface of the final size
  SDL_Rect from = src;
  if (SDL_SoftStretchLinear(pixels, &from, scaled, nullptr) != 0) {
    SDL_FreeSurface(scaled);
    return {};
  }
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, scaled);
  SDL_FreeSurface(scaled);
  if (!made) return {};
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  while (c.bytes + bytes > kBudgetBytes && !c.recent.empty()) {
    Drop(c, c.entries.find(c.recent.back()));
  }
  c.recent.push_front(key);
  Entry& e = c.entries[key];
  e = {made, Texture::NewId(), bytes, c.frame, c.recent.begin()};
  c.bytes += bytes;
  return {made, e.id};
}

void ScaledTextures::EndFrame() {
  Cache& c = C();
  ++c.frame;
  while (!c.recent.empty()) {
    auto it = c.entries.find(c.recent.back());
    if (c.frame - it->second.lastFrame < kUnusedFrames) break;
    Drop(c, it);
  }
}

void ScaledTextures::Clear() {
  Cache& c = C();
  while (!c.entries.empty()) Drop(c, c.entries.begin());
}

size_t ScaledTextures::bytes() {
  return C().bytes;
}
