#pragma once
// Plays a dialog view's "Show" and "Hide" animator states and reports when each ends. While
// one runs, input is ignored (MenuManager's gate), so that fast taps cannot start a second
// screen change before the first is on screen.

#include <functional>
#include <vector>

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

  // True while the transition of an active view runs, within its length.
  bool IsRunning() const;
  static bool AnyRunning();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Begin(MenuTransitionState next, const char* animatorState, std::function<void()> onDone);
  Sequence EndAfter(float seconds, MenuTransitionState ending);
  Handle<Animator> animator_;
  SequenceHandle pendingEnd_;
  double runningUntil_ = 0;  // real time
  static inline std::vector<Handle<MenuTransition>> all_;
};
