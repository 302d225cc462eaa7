#pragma once
// The back key (escape, the phone's back) means the same on every screen:
//   - a popup in front closes (its OnBackPressed),
//   - a screen open alone takes its own back step (OnBackPressed: a game screen pauses or goes
//     to its game's home, a game's home returns to the hub),
//   - with no dialog open the scene's fallback runs (the hub asks whether to quit).
// A full-screen ad on screen keeps the key to itself. MenuManager runs this once per press;
// a scene or screen that is not a dialog sets the fallback while it shows and clears it after.

#include <functional>

#include "platform/engine/game_object.h"

class Button;
class MenuManager;

class BackKey {
 public:
  // What back does with no dialog open, over the fallbacks set before it (a pause overlay over
  // its game screen). Returns a token for ClearFallback.
  static int SetFallback(std::function<void()> action);
  // Removes the fallback that `token` set; the one set before it applies again.
  static void ClearFallback(int token);
  // One press of the back key, routed as above.
  static void Press(MenuManager& manager);
};

// A screen that is not a dialog (the hub, a scene's home) names its back step with this: while
// the object is active, back with no dialog open presses `button`, else runs `action`.
class BackKeyAction : public Component {
 public:
  Handle<Button> button;
  std::function<void()> action;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int token_ = 0;
};
