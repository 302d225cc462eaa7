#pragma once
// Turned (rotated) textured triangles on the software renderer. Blended straight onto the
// target, SDL rasterises them through its slowest per-pixel path; copied unblended into a
// scratch texture, the same rasteriser takes its plain copy path, and the scratch then
// blends onto the target as one straight copy, with the same pixels as a result.

#include <SDL2/SDL.h>

class TurnedQuads {
 public:
  // Draws the triangles of `texture` (one colour on every vertex) through the scratch
  // texture, clipped to `clip` (nullptr: unclipped). False when this cannot be done (a GPU
  // renderer, vertex colours that differ, no scratch texture): the caller draws directly.
  static bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip);
};
