#include "platform/render/turned_quads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"

namespace {

struct Scratch {
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
  int width = 0, height = 0;
  std::vector<SDL_Vertex> shifted;
};

Scratch& S() {
  static Scratch scratch;
  return scratch;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// A target texture at least `w` x `h`, kept for the bound renderer.
SDL_Texture* ScratchFor(SDL_Renderer* renderer, int w, int h) {
  Scratch& s = S();
  if (s.texture && s.generation == RenderDevice::generation() && s.width >= w && s.height >= h)
    return s.texture;
  if (s.texture && s.generation == RenderDevice::generation()) SDL_DestroyTexture(s.texture);
  s.texture = nullptr;
  s.width = std::max(w, s.generation == RenderDevice::generation() ? s.width : 0);
  s.height = std::max(h, s.generation == RenderDevice::generation() ? s.height : 0);
  s.generation = RenderDevice::generation();
  s.texture =
      SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
  if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  return s.texture;
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

bool TurnedQuads::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip) {
  if (!texture || vertexCount <= 0 || !IsSoftware(renderer)) return false;
  const SDL_Color color = vertices[0].color;
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 0; i < vertexCount; ++i) {
    if (!SameColor(vertices[i].color, color)) return false;
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  // whole-pixel offsets keep the rasteriser's decisions what they would be on the target
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  if (left < 0 || top < 0) return false;  // truncation differs below zero: draw directly
  const int w = static_cast<int>(std::ceil(x1)) + 2 - left;
  const int h = static_cast<int>(std::ceil(y1)) + 2 - top;
  SDL_Texture* scratch = ScratchFor(renderer, w, h);
  if (!scratch) return false;

  Scratch& s = S();
  s.shifted.assign(vertices, vertices + vertexCount);
  for (SDL_Vertex& v : s.shifted) {
    v.position.x -= static_cast<float>(left);
    v.position.y -= static_cast<float>(top);
    v.color = {255, 255, 255, 255};
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, scratch);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_Rect area{0, 0, w, h};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &area);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer, texture, s.shifted.data(), vertexCount, indices, indexCount);
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetRenderTarget(renderer, target);

  SDL_RenderSetClipRect(renderer, clip);
  SDL_SetTextureColorMod(scratch, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(scratch, color.a);
  SDL_Rect dst{left, top, w, h};
  SDL_RenderCopy(renderer, scratch, &area, &dst);
  return true;
}
