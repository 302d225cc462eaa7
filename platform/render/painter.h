#pragma once
// Drawing into a frame's draw list: textured or flat quads placed by an affine map (local
// units to pixels, y down), 9-sliced quads, triangle meshes and clipping. Axis-aligned quads
// take SDL's copy path (filtered scaling); rotated ones are triangles.

#include <SDL2/SDL.h>

#include <vector>

#include "platform/engine/math.h"
#include "platform/render/affine.h"
#include "platform/render/sprite.h"
#include "platform/render/ui_rect.h"

class DrawList;
class Texture;

class Painter {
 public:
  explicit Painter(DrawList& list) : list_(list) {}

  // Draws `src` of the texture (nullptr: a flat colour) over local rect `r` mapped by `map`;
  // the texture's top row lands on the rect's top edge.
  void Quad(Texture* texture, const SpriteRect& src, const Affine2& map, const UiRect& r,
            Color color, bool flipX = false, bool flipY = false);
  // A sprite over `r`; sliced by its border when it has one and `sliced` is set. The border
  // takes `borderScale` local units per texture pixel, shrunk to fit a small rect.
  void SpriteQuad(const Sprite& sprite, const Affine2& map, const UiRect& r, Color color,
                  bool sliced, float borderScale, bool flipX = false, bool flipY = false);
  // Triangles in local units with per-vertex colours (multiplied by `tint`).
  void Mesh(const Affine2& map, const std::vector<Vec2>& vertices, const std::vector<Color>& colors,
            const std::vector<int>& indices, Color tint);

  // Clips later drawing to a pixel rectangle; nullptr clips nothing.
  void SetClip(const SDL_Rect* rect);

 private:
  DrawList& list_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<int> scratchIndices_;
};

SDL_Color ToSdlColor(Color c);
