#include "core/menu_transition.h"

#include "platform/ui/animator.h"

void MenuTransition::Awake() {
  animator_ = GetComponent<Animator>();
  if (animator_) animator_->SetUnscaledTime(true);
}

void MenuTransition::Show(std::function<void()> onDone) {
  Begin(MenuTransitionState::Show, "Show", std::move(onDone));
}

void MenuTransition::Hide(std::function<void()> onDone) {
  Begin(MenuTransitionState::Hide, "Hide", std::move(onDone));
}

void MenuTransition::Begin(MenuTransitionState next, const char* animatorState,
                           std::function<void()> onDone) {
  state = next;
  if (animator_) animator_->Play(animatorState);
  StopSequence(pendingEnd_);
  if (next == MenuTransitionState::Show) {
    OnShowDone = std::move(onDone);
  } else {
    OnHideDone = std::move(onDone);
  }
  float length = animator_ ? animator_->GetCurrentStateLength() : 0.0f;
  pendingEnd_ = StartSequence(EndAfter(length, next));
}

// The wait runs on real time like the animation itself: counted in game time, a dialog
// closed while the game is paused would never finish closing.
Sequence MenuTransition::EndAfter(float seconds, MenuTransitionState ending) {
  co_await WaitForSecondsRealtime(seconds);
  if (state != ending) co_return;
  auto done = ending == MenuTransitionState::Show ? OnShowDone : OnHideDone;
  state = MenuTransitionState::None;
  if (done) done();
}
