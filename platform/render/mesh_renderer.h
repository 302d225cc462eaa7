#pragma once
// Draws triangles given in the object's local world units, one colour per vertex.

#include <vector>

#include "platform/engine/tween.h"
#include "platform/render/renderer_2d.h"

class MeshRenderer : public Renderer2D, public Fadable {
 public:
  std::vector<Vec2> vertices;
  std::vector<Color> colors;     // one per vertex; missing entries are white
  std::vector<int> triangles;    // three indices per triangle
  Color color = Color::White();  // multiplies every vertex colour

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  void Draw(Painter& painter, const Affine2& worldToPixels) override;
};
