#include "core/dialog.h"

#include "platform/ui/canvas.h"

bool DialogBase::HasDrawingOrder() const { return GetComponent<Canvas>() != nullptr; }

int DialogBase::DrawingOrder() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

void DialogBase::SetDrawingOrder(int order) {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->sortingOrder = order;
}
