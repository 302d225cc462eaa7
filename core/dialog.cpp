#include "core/dialog.h"

#include "platform/ui/canvas.h"

bool DialogBase::HasDrawingOrder() const { return GetComponent<Canvas>() != nullptr; }

int DialogBase::DrawingOrder() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

void DialogBase::SetDrawingOrder(int order) {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas) return;
  canvas->sortingOrder = order;
  canvas->overrideSorting = true;  // a dialog sits under the manager's canvas yet draws by its own order
}
