#pragma once
// Pointer callbacks a component can implement. A press goes to the front-most UI widget under
// the pointer (or the nearest ancestor implementing the callback), else to the front-most
// world pointer target; drag and release go to whoever got the press; a click is a press and
// a release over the same target.

#include "platform/engine/math.h"

struct PointerEventData {
  Vec2 position;          // screen pixels, origin bottom-left, y up
  Vec2 worldPosition;     // through the main camera (0, 0 without one)
  Vec2 delta;             // screen pixels moved since the previous pointer event
  Vec2 pressPosition;     // where the press began, screen pixels
  bool dragging = false;  // moved past the drag threshold since the press
  int pointerId = 0;      // 0 for the mouse, else the finger
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
