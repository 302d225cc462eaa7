/*
 * Fits the reference size into the screen and finds the order a nested canvas draws by.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/screen.h"

float Canvas::ScaleFactor() {
  // The smaller ratio wins: a 1080x2400 screen gives min(1, 1.25) = 1, and ViewSize is then
  // 1080x2400 units.
  return std::min(Screen::width() / kReferenceWidth, Screen::height() / kReferenceHeight);
}

Vec2 Canvas::ViewSize() {
  float k = ScaleFactor();
  return {Screen::width() / k, Screen::height() / k};
}

bool Canvas::isRootCanvas() const {
  for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
    if (o->GetComponent<Canvas>()) return false;
  }
  return true;
}

int Canvas::EffectiveSortingOrder() const {
  if (overrideSorting) return sortingOrder;
  for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
    // The recursion ends at the first overriding canvas or at the root.
    if (Canvas* c = o->GetComponent<Canvas>()) return c->EffectiveSortingOrder();
  }
  return sortingOrder;
}
