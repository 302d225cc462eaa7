#pragma once
// Draws a sprite in the world at its pixels-per-unit size, around the sprite's pivot.

#include "platform/engine/tween.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/ui_rect.h"

class SpriteRenderer : public Renderer2D, public Fadable {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  // World-space rectangle of the sprite around the object's origin (before its transform).
  UiRect LocalBounds() const;
  void Draw(Painter& painter, const Affine2& worldToPixels) override;
};
