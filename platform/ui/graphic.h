#pragma once
// Base of drawable UI widgets (Image, Label): a colour, a raycast flag and the draw call made
// in canvas order.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/tween.h"
#include "platform/render/affine.h"
#include "platform/render/ui_rect.h"

class Painter;
class RectTransform;

struct UiDrawArgs {
  Painter& painter;
  Affine2 toPixels;   // local space to drawing pixels
  UiRect rect;        // the widget's rectangle in local space
  float alpha;        // product of the canvas groups above
  float canvasScale;  // pixels per canvas unit
};

class Graphic : public Component, public Fadable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Set by a widget's state (pressed, disabled); multiplies color when drawn.
  Color stateTint = Color::White();

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }

  RectTransform* rectTransform() const;
  virtual void Draw(const UiDrawArgs& args) = 0;

 protected:
  Color DrawColor(float alpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * alpha};
  }
};
