#pragma once
// Turned (rotated) textured triangles on the software renderer. Blended straight onto the
// target, SDL rasterises them through its slowest per-pixel path; copied unblended into a
// scratch texture, the same rasteriser takes its plain copy path, and the scratch then
// blends onto the target as one straight copy, with the same pixels as a result.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/affine.h"
#include "platform/render/picture_memory.h"

using Texels = std::vector<uint32_t, PictureAllocator<uint32_t>>;

// A picture kept in memory for turning it on the CPU: ARGB with alpha premultiplied, so
// that filtering mixes its edges with nothing rather than with black.
struct TurnedImage {
  int width = 0, height = 0;
  Texels pixels;
  // Texels nearer the centre than this are all transparent (the middle of a ring).
  float hollow = 0;
  // Texels nearer the centre than this are all opaque (the face of a wheel).
  float solid = 0;
  // Every texel is opaque (a screen with its background).
  bool opaque = false;
  // Half its texels or more are clear (a glow's rays): sampling skips them as it goes.
  bool mostlyClear = false;
  // From straight ARGB rows `pitch` bytes apart; `argb` may be `pixels` itself (rows of
  // `width`), premultiplied in place.
  void Assign(const void* argb, int width, int height, int pitch);
  // The same for a picture opaque in truth whose alpha the software blender took down a step
  // or two (a screen drawn over its own background): every texel made opaque, in one pass.
  void AssignOpaque(const void* argb, int width, int height, int pitch);
};

class TurnedQuads {
 public:
  // Draws the triangles of `texture` (one colour on every vertex) through the scratch
  // texture, clipped to `clip` (nullptr: unclipped). False when this cannot be done (a GPU
  // renderer, vertex colours that differ, no scratch texture): the caller draws directly.
  static bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip);
  // A whole `width` x `height` picture placed by `texelToPixels` (a turn, a move, a uniform
  // scale), tinted by `color`, clipped to `clip` (nullptr: the view). On the software
  // renderer our own rotation samples `image` with bilinear filtering, row by row over only
  // the pixels it covers (the inscribed disc when `round`), and blends the result as one
  // straight copy; on a GPU the renderer turns `texture` itself in one call.
  static void DrawImage(SDL_Renderer* renderer, SDL_Texture* texture, const TurnedImage* image,
                        const Affine2& texelToPixels, int width, int height, bool round,
                        SDL_Color color, const SDL_Rect* clip);
};
