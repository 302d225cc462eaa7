/*
 * Looks up the RectTransform on the widget's own object at each call.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/rect_transform.h"

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}
