#pragma once
// Root of a UI tree drawn over the world, scaled from a 1080x1920 reference to fit the game
// view. Canvases draw by sortingOrder (higher in front); a nested canvas draws with its parent
// unless overrideSorting makes it draw by its own order.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  // Pixels per canvas unit for the current view: the reference fits inside it.
  static float ScaleFactor();
  // Size of the whole view in canvas units (at least the reference on one axis).
  static Vec2 ViewSize();

  // True when no ancestor has a canvas.
  bool isRootCanvas() const;
  // The order this canvas draws by: its own, or its parent canvas's when not overriding.
  int EffectiveSortingOrder() const;
};
