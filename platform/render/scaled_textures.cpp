#include "platform/render/scaled_textures.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/shrink_filter.h"
#include "platform/render/texture.h"

namespace {

// Enough for every panel of two full screens at 1080x1920; a screen needs far less.
constexpr size_t kBudgetBytes = 12u << 20;
constexpr uint64_t kUnusedFrames = 60;

using Key = std::tuple<uint64_t, int, int, int, int, int, int, Uint32>;

struct Entry {
  SDL_Texture* texture = nullptr;
  uint64_t id = 0;
  size_t bytes = 0;
  uint64_t lastFrame = 0;
  std::list<Key>::iterator order;  // in `recent`, most recent first
  int holds = 0;                   // Held sets keeping it
  bool drawn = false;              // made ahead, it may never have been
};

struct Cache {
  std::map<Key, Entry> entries;
  std::map<Key, uint64_t> asked;  // not made yet: the frame each was last asked for
  std::list<Key> recent;
  size_t bytes = 0;
  uint64_t frame = 0;
  uint64_t generation = 0;
  int atOnce = 0;           // AtOnce guards alive
  uint64_t collecting = 0;  // the Held set collecting now, if any
  uint64_t nextHeld = 1;
  std::map<uint64_t, std::vector<Key>> held;  // by set: the copies it holds
};

Cache& C() {
  static Cache cache;
  return cache;
}

// v * mod / 255 rounded down, for v and mod up to 255, without a division.
constexpr Uint32 Modulated(Uint32 v, Uint32 mod) {
  return (v * mod * 0x8081u) >> 23;
}

// The renderer's modulation, per channel: v * mod / 255.
void Tint(SDL_Surface* surface, SDL_Color tint) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];  // ARGB
      Uint32 a = Modulated((p >> 24) & 0xff, tint.a), r = Modulated((p >> 16) & 0xff, tint.r);
      Uint32 g = Modulated((p >> 8) & 0xff, tint.g), b = Modulated(p & 0xff, tint.b);
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

// The copy's pixels: on the software renderer, those of the texture itself, so that it is
// made in place rather than in a surface of its own copied in after (a fresh copy's pages
// cost more than the scaling); elsewhere a surface to upload. Done() hands the texture over.
class CopyTarget {
 public:
  CopyTarget(SDL_Renderer* renderer, int width, int height) {
    if (RenderDevice::software()) {
      texture_ = SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_STREAMING,
                                   width, height);
      void* pixels = nullptr;
      int pitch = 0;
      if (texture_ && SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                      kDrawPixelFormat);
        locked_ = true;
      }
    } else {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDrawPixelFormat);
    }
    renderer_ = renderer;
  }
  ~CopyTarget() {
    if (surface_) SDL_FreeSurface(surface_);
    if (locked_) SDL_UnlockTexture(texture_);
    if (texture_) SDL_DestroyTexture(texture_);
  }
  CopyTarget(const CopyTarget&) = delete;
  CopyTarget& operator=(const CopyTarget&) = delete;

  SDL_Surface* surface() const { return surface_; }
  SDL_Texture* Done() {
    SDL_Texture* made = texture_;
    if (locked_) {
      SDL_UnlockTexture(texture_);
      locked_ = false;
    } else if (surface_) {
      made = SDL_CreateTextureFromSurface(renderer_, surface_);
    }
    texture_ = nullptr;
    return made;
  }

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  bool locked_ = false;
};

void Drop(Cache& c, std::map<Key, Entry>::iterator it) {
  if (c.generation == RenderDevice::generation()) SDL_DestroyTexture(it->second.texture);
  c.bytes -= it->second.bytes;
  c.recent.erase(it->second.order);
  c.entries.erase(it);
}

void Hold(Cache& c, const Key& key, Entry& entry) {
  std::vector<Key>& keys = c.held[c.collecting];
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
  keys.push_back(key);
  ++entry.holds;
}

// Makes the copy and keeps it under `key`, held by the set collecting when `held`; none when
// it cannot be made.
ScaledTexture Make(Cache& c, const Key& key, Texture& texture, const SDL_Rect& src, int width,
                   int height, SDL_Color tint, size_t bytes, bool held) {
  SDL_Surface* pixels = texture.surface();
  const Uint32 packedTint = std::get<7>(key);
  CopyTarget target(RenderDevice::renderer(), width, height);
  SDL_Surface* scaled = target.surface();
  if (!scaled) return {};
  // the same filter the renderer scales with, into a surface of the final size
  SDL_Rect from = src;
  if (src.w == width && src.h == height) {
    for (int y = 0; y < height; ++y) {
      std::memcpy(static_cast<Uint8*>(scaled->pixels) + static_cast<size_t>(y) * scaled->pitch,
                  static_cast<const Uint8*>(pixels->pixels) +
                      static_cast<size_t>(src.y + y) * pixels->pitch +
                      static_cast<size_t>(src.x) * 4,
                  static_cast<size_t>(width) * 4);
    }
  } else {
    SDL_Surface* shrunk = ShrinkForStretch(pixels, src, width, height);
    int stretched = shrunk ? SDL_SoftStretchLinear(shrunk, nullptr, scaled, nullptr)
                           : SDL_SoftStretchLinear(pixels, &from, scaled, nullptr);
    if (shrunk) SDL_FreeSurface(shrunk);
    if (stretched != 0) return {};
  }
  if (packedTint != 0xffffffffu) Tint(scaled, tint);
  SDL_Texture* made = target.Done();
  if (!made) return {};
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  c.recent.push_front(key);
  Entry& e = c.entries[key];
  e = {made, Texture::NewId(), bytes, c.frame, c.recent.begin(), 0, !held};
  c.bytes += bytes;
  if (held) Hold(c, key, e);
  return {made, e.id};
}

}  // namespace

ScaledTexture ScaledTextures::Get(Texture& texture, const SDL_Rect& src, int width, int height,
                                  SDL_Color tint) {
  Cache& c = C();
  SDL_Renderer* renderer = RenderDevice::renderer();
  SDL_Surface* pixels = texture.surface();
  if (!renderer || !pixels || width <= 0 || height <= 0) return {};
  if (c.generation != RenderDevice::generation()) {
    Clear();  // made for another renderer, which freed them
    c.generation = RenderDevice::generation();
  }
  const Uint32 packedTint =
      (Uint32{tint.r} << 24) | (Uint32{tint.g} << 16) | (Uint32{tint.b} << 8) | tint.a;
  Key key{texture.id(), src.x, src.y, src.w, src.h, width, height, packedTint};
  if (auto it = c.entries.find(key); it != c.entries.end()) {
    if (c.collecting) {
      Hold(c, key, it->second);  // kept as made, its last drawing unchanged
      return {it->second.texture, it->second.id};
    }
    it->second.lastFrame = c.frame;
    it->second.drawn = true;
    c.recent.splice(c.recent.begin(), c.recent, it->second.order);
    return {it->second.texture, it->second.id};
  }
  size_t bytes = static_cast<size_t>(width) * height * 4;
  if (bytes > kBudgetBytes / 4) return {};
  if (c.collecting) {
    if (c.bytes + bytes > kBudgetBytes) return {};  // no room is taken for work ahead
    return Make(c, key, texture, src, width, height, tint, bytes, true);
  }
  // Made once the same quad is asked for two frames running: one that is being animated
  // (faded, grown) would otherwise make a copy every frame, used once.
  auto [asked, fresh] = c.asked.try_emplace(key, c.frame);
  if (c.atOnce == 0) {
    if (fresh || asked->second + 1 < c.frame) {
      asked->second = c.frame;
      return {};
    }
    if (asked->second == c.frame) return {};
  }
  c.asked.erase(asked);
  // Room is made from the least recently drawn, never from copies this frame has drawn
  // already (they are in its draw list, to be replayed) nor from held ones.
  for (auto at = c.recent.end(); c.bytes + bytes > kBudgetBytes && at != c.recent.begin();) {
    auto oldest = c.entries.find(*--at);
    if (oldest->second.lastFrame == c.frame) return {};
    if (oldest->second.holds > 0) continue;
    ++at;  // (the one after it stays valid)
    Drop(c, oldest);
  }
  if (c.bytes + bytes > kBudgetBytes) return {};
  return Make(c, key, texture, src, width, height, tint, bytes, false);
}

void ScaledTextures::EndFrame() {
  Cache& c = C();
  std::erase_if(c.asked, [&](const auto& entry) { return entry.second < c.frame; });
  ++c.frame;
  for (auto at = c.recent.end(); at != c.recent.begin();) {
    auto it = c.entries.find(*--at);
    if (c.frame - it->second.lastFrame < kUnusedFrames) break;
    if (it->second.holds > 0) continue;  // (held ones may sit among the oldest)
    ++at;
    Drop(c, it);
  }
}

void ScaledTextures::Clear() {
  Cache& c = C();
  c.asked.clear();
  while (!c.entries.empty()) Drop(c, c.entries.begin());
  // a set holds none of the copies made from now on under the same keys
  for (auto& [set, keys] : c.held) keys.clear();
}

size_t ScaledTextures::bytes() {
  return C().bytes;
}

ScaledTextures::AtOnce::AtOnce() {
  ++C().atOnce;
}

ScaledTextures::AtOnce::~AtOnce() {
  --C().atOnce;
}

ScaledTextures::Held::Held() : token_(C().nextHeld++) {}

ScaledTextures::Held::~Held() {
  Cache& c = C();
  auto set = c.held.find(token_);
  if (set == c.held.end()) return;
  for (const Key& key : set->second) {
    auto it = c.entries.find(key);
    if (it == c.entries.end() || --it->second.holds > 0) continue;
    // never drawn, it is in no frame's list: of no more use (one drawn ages as usual)
    if (!it->second.drawn) Drop(c, it);
  }
  c.held.erase(set);
}

void ScaledTextures::Held::Collect(const std::function<void()>& draw) {
  Cache& c = C();
  const uint64_t outer = c.collecting;
  c.collecting = token_;
  draw();
  c.collecting = outer;
}

size_t ScaledTextures::Held::count() const {
  Cache& c = C();
  auto set = c.held.find(token_);
  if (set == c.held.end()) return 0;
  return static_cast<size_t>(std::count_if(set->second.begin(), set->second.end(),
                                           [&](const Key& key) { return c.entries.count(key); }));
}
