#include "core/menu_transition.h"

#include <algorithm>

#include "core/menu_manager.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"

void MenuTransition::Awake() {
  animator_ = GetComponent<Animator>();
  if (animator_) animator_->SetUnscaledTime(true);
  std::erase_if(all_, [](const Handle<MenuTransition>& t) { return !t; });
  all_.emplace_back(this);
}

void MenuTransition::OnDestroy() {
  std::erase_if(all_, [this](const Handle<MenuTransition>& t) { return !t || t.get() == this; });
}

// A view switched off halfway never finishes its transition: it holds no input, and neither
// does one past its length, whatever stopped its end.
bool MenuTransition::IsRunning() const {
  return state != MenuTransitionState::None && isActiveAndEnabled() &&
         Time::unscaledTime() <= runningUntil_;
}

bool MenuTransition::AnyRunning() {
  return std::any_of(all_.begin(), all_.end(),
                     [](const Handle<MenuTransition>& t) { return t && t->IsRunning(); });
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
  runningUntil_ = Time::unscaledTime() + length;
  pendingEnd_ = StartSequence(EndAfter(length, next));
  if (MenuManager* manager = MenuManager::Instance()) manager->RefreshInputGate();
}

// The wait runs on real time like the animation itself: counted in game time, a dialog
// closed while the game is paused would never finish closing.
Sequence MenuTransition::EndAfter(float seconds, MenuTransitionState ending) {
  co_await WaitForSecondsRealtime(seconds);
  if (state != ending) co_return;
  auto done = ending == MenuTransitionState::Show ? OnShowDone : OnHideDone;
  state = MenuTransitionState::None;
  if (MenuManager* manager = MenuManager::Instance()) manager->RefreshInputGate();
  if (done) done();
}
