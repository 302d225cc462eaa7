/*
 * Holds the process-wide drawing state: the bound SDL renderer, counters by which textures notice
 * that they are stale, and the surface a software renderer draws into. Bind swaps the renderer and
 * moves the generation on, while SetView separately records which renderer a surface belongs to;
 * DirectView hands that surface out only while the two agree.
 */
#include "platform/render/render_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/engine/log.h"
#include "platform/render/pixel_format.h"

namespace {
SDL_Renderer* bound = nullptr;
bool boundIsSoftware = false;
uint64_t currentGeneration = 1;
int drawCallCount = 0;
uint64_t currentTargetsEpoch = 1;
SDL_Renderer* viewRenderer = nullptr;
SDL_Surface* viewSurface = nullptr;
}  // namespace

void RenderDevice::Bind(SDL_Renderer* renderer) {
  // Binding the same renderer again leaves the generation alone, so textures made for it are not
  // remade.
  if (renderer == bound) return;
  bound = renderer;
  SDL_RendererInfo info;
  boundIsSoftware =
      renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  ++currentGeneration;
}

SDL_Renderer* RenderDevice::renderer() {
  return bound;
}

bool RenderDevice::software() {
  return boundIsSoftware;
}

uint64_t RenderDevice::generation() {
  return currentGeneration;
}

void RenderDevice::TargetsLost() {
  ++currentTargetsEpoch;
}

uint64_t RenderDevice::targetsEpoch() {
  return currentTargetsEpoch;
}

void RenderDevice::CountDrawCalls(int calls) {
  drawCallCount += calls;
}

int RenderDevice::drawCalls() {
  return drawCallCount;
}

void RenderDevice::ResetDrawCalls() {
  drawCallCount = 0;
}

void RenderDevice::SetView(SDL_Renderer* renderer, SDL_Surface* view) {
  if (!view && renderer != viewRenderer) return;  // another backend's view stays
  viewRenderer = view ? renderer : nullptr;
  viewSurface = view;
}

SDL_Surface* RenderDevice::DirectView() {
  if (!viewSurface || bound != viewRenderer || !boundIsSoftware ||
      SDL_GetRenderTarget(bound) != nullptr || SDL_MUSTLOCK(viewSurface) ||
      viewSurface->format->format != kDrawPixelFormat)
    return nullptr;
  // SDL queues draw commands; unflushed ones would land later, on top of pixels the caller writes
  // directly.
  SDL_RenderFlush(bound);
  return viewSurface;
}

bool RenderDevice::EnsureTextReady() {
  // A failure is remembered too, so it is logged once and not retried on later calls.
  static int state = 0;  // 0 untried, 1 ready, -1 failed
  if (state == 0) {
    if (TTF_WasInit() || TTF_Init() == 0) {
      state = 1;
    } else {
      state = -1;
      Log::Error(std::string("cannot start the text renderer: ") + TTF_GetError());
    }
  }
  return state == 1;
}
