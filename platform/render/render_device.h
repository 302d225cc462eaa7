#pragma once
// The SDL renderer that frames are drawn with. Textures are made for it lazily and remade
// when a different renderer is bound (a test's second offscreen backend, a new window).

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;

class RenderDevice {
 public:
  // Binds a renderer (nullptr unbinds); every texture made for an earlier one is stale.
  static void Bind(SDL_Renderer* renderer);
  static SDL_Renderer* renderer();
  // Whether the bound renderer draws on the CPU, where every tinted pixel costs.
  static bool software();
  // Changes whenever the bound renderer changes; textures compare it to know they are stale.
  static uint64_t generation();
  // Changes whenever target textures may have lost their pixels (a device reset): what was
  // drawn into one must be drawn again.
  static void TargetsLost();
  static uint64_t targetsEpoch();
  // SDL draw calls (fills, copies, triangle lists) made since the last reset: what a GPU
  // and a phone's battery pay per frame, whatever the pixels cost.
  static void CountDrawCalls(int calls = 1);
  static int drawCalls();
  static void ResetDrawCalls();
  // The pixels a software renderer draws its view into, when the backend owns them (the
  // offscreen view is a surface); nullptr forgets the renderer's.
  static void SetView(SDL_Renderer* renderer, SDL_Surface* view);
  // Those pixels while the bound renderer draws into them (not into a texture), with its
  // queued drawing done, so that our own blending can write them in one pass; else nullptr.
  static SDL_Surface* DirectView();
  // Opens SDL_ttf once per process; false (logged) when it cannot.
  static bool EnsureTextReady();
};
