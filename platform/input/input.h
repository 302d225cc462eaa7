#pragma once
// Keys and the pointer as the game reads them each frame. Backends (and input scripts) queue
// raw events; the backend's input phase applies them at the start of the frame, which also
// routes pointer events to handlers (see pointer_events.h). Mouse and touch are one pointer.

#include "platform/engine/math.h"

enum class KeyCode {
  None,
  Escape,  // the back key
  Space,
  Return,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F3,  // the block puzzle's out-of-moves shortcut
};

class Input {
 public:
  // True in the frame the key went down / up; held while down.
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKey(KeyCode key);
  // Button 0 is the primary button and touch; 1 right, 2 middle.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  // Screen pixels of the game view, origin bottom-left, y up.
  static Vec2 mousePosition();

  // Raw events, applied in order by the next ProcessFrame. Positions as mousePosition().
  static void QueuePointerDown(Vec2 screen, int button = 0);
  static void QueuePointerMove(Vec2 screen);
  static void QueuePointerUp(Vec2 screen, int button = 0);
  static void QueueKeyDown(KeyCode key);
  static void QueueKeyUp(KeyCode key);

  // The input phase: clears last frame's edges, applies queued events, routes the pointer.
  static void ProcessFrame();
  // Forgets every key, button, queued event and pointer capture (tests, engine restarts).
  static void Reset();
  // "escape", "space", "a", "7", ...; KeyCode::None when unknown.
  static KeyCode KeyFromName(const char* name);
};
