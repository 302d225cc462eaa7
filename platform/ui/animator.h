#pragma once
// Named animation states of a view ("Show", "Hide"): each has a length and an action that
// starts tweens on the view. Playing a state kills the view's running tweens first and starts
// it from its beginning; a missing state does nothing.

#include <functional>
#include <map>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class Animator : public Component {
 public:
  // Starts the state's tweens on `view`; realTime tells which clock they must run on.
  using StateAction = std::function<void(GameObject* view, bool realTime)>;

  void AddState(const std::string& name, float lengthSeconds, StateAction play);
  bool HasState(const std::string& name) const { return states_.count(name) > 0; }
  void Play(const std::string& name);
  // Length in seconds of the state last played (0 before any).
  float GetCurrentStateLength() const;
  const std::string& currentState() const { return current_; }
  // States run on real time, ignoring the time scale.
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  bool unscaledTime() const { return unscaled_; }

 private:
  struct State {
    float length = 0;
    StateAction play;
  };
  std::map<std::string, State> states_;
  std::string current_;
  bool unscaled_ = false;
};

// Ready-made state actions.
class AnimatorStates {
 public:
  // Grows from `fromScale` with a slight overshoot while fading in.
  static Animator::StateAction PopIn(float seconds, float fromScale = 0.7f);
  // Shrinks to `toScale` while fading out.
  static Animator::StateAction PopOut(float seconds, float toScale = 0.85f);
  static Animator::StateAction FadeIn(float seconds);
  static Animator::StateAction FadeOut(float seconds);
  // Slides from `offset` (canvas or world units) to the view's resting place, and back out.
  static Animator::StateAction SlideIn(float seconds, Vec2 offset);
  static Animator::StateAction SlideOut(float seconds, Vec2 offset);
  // Runs both actions.
  static Animator::StateAction Both(Animator::StateAction a, Animator::StateAction b);
};
