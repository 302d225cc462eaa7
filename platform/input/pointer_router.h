#pragma once
// Routes the primary pointer: press to the front-most UI widget under it, else to the
// front-most world target; drag and release to whoever got the press; click when released
// over the pressed target without a drag taken by someone else.

#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Component;
class GameObject;

class PointerRouter {
 public:
  static void Press(Vec2 screen);
  static void Move(Vec2 screen);
  static void Release(Vec2 screen);
  static void Reset();

  // The object under a screen point that would take a press: a UI widget's object (also one
  // with no handler, as it still blocks), else a world target; nullptr when none.
  static GameObject* HitTest(Vec2 screen);
  // Movement in pixels after which a press counts as a drag.
  static float DragThreshold();
};
