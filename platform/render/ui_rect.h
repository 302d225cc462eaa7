#pragma once

#include "platform/engine/math.h"

// A rectangle in local units, y up: (x, y) is the bottom-left corner.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  bool operator==(const UiRect&) const = default;
};
