#pragma once
// Plays a dialog view's "Show" and "Hide" animator states and reports when each ends.

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

class Animator;

enum class MenuTransitionState { None = 0, Show = 1, Hide = 2 };

class MenuTransition : public Component {
 public:
  std::function<void()> OnShowDone;
  std::function<void()> OnHideDone;
  MenuTransitionState state = MenuTransitionState::None;

  void Show(std::function<void()> onDone);
  void Hide(std::function<void()> onDone);

 protected:
  void Awake() override;

 private:
  void Begin(MenuTransitionState next, const char* animatorState, std::function<void()> onDone);
  Sequence EndAfter(float seconds, MenuTransitionState ending);
  Handle<Animator> animator_;
  SequenceHandle pendingEnd_;
};
