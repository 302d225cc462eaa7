#pragma once
// The SDL renderer that frames are drawn with. Textures are made for it lazily and remade
// when a different renderer is bound (a test's second offscreen backend, a new window).

#include <cstdint>

struct SDL_Renderer;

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
  // Opens SDL_ttf once per process; false (logged) when it cannot.
  static bool EnsureTextReady();
};
