/*
 * Keeps named actions, runs one on request, and builds the ready-made actions that scale, fade or
 * slide a view with tweens. Play hands the animator's own object and its clock flag to the stored
 * action. The builders only capture their numbers; the view is read and changed when the action
 * runs. Fades change the alpha of a CanvasGroup, which is added to the view when it has none.
 */
#include "platform/ui/animator.h"

#include "platform/engine/tween.h"
#include "platform/ui/canvas_group.h"

void Animator::AddState(const std::string& name, float lengthSeconds, StateAction play) {
  // Adding a name again replaces its length and action; tweens that the old action started are not
  // stopped here.
  states_[name] = {lengthSeconds, std::move(play)};
}

void Animator::Play(const std::string& name) {
  auto it = states_.find(name);
  if (it == states_.end()) return;
  // The kill has to precede the action, which starts new tweens on this same object.
  Tweens::Kill(gameObject());
  // Set even when the state has no action, so GetCurrentStateLength still reports its length.
  current_ = name;
  if (it->second.play) it->second.play(gameObject(), unscaled_);
}

float Animator::GetCurrentStateLength() const {
  auto it = states_.find(current_);
  return it == states_.end() ? 0 : it->second.length;
}

namespace {

// Fades go through a group so the whole view fades, not just its first graphic.
CanvasGroup* GroupOf(GameObject* view) {
  auto* group = view->GetComponent<CanvasGroup>();
  return group ? group : view->AddComponent<CanvasGroup>();
}

void FadeGroup(GameObject* view, float from, float to, float seconds, bool realTime, Ease ease) {
  CanvasGroup* group = GroupOf(view);
  // Written at once, so the starting alpha holds before the tween's first step.
  group->alpha = from;
  // The tween may outlive the group; the handle then tests false and the step writes nothing.
  Handle<CanvasGroup> alive = group;
  Tweens::Value(group, from, to, seconds,
                [alive](float a) {
                  if (alive) alive->alpha = a;
                })
      .SetEase(ease)
      .SetRealTime(realTime);
}

}  // namespace

Animator::StateAction AnimatorStates::PopIn(float seconds, float fromScale) {
  return [seconds, fromScale](GameObject* view, bool realTime) {
    view->transform().SetLocalScale(fromScale);
    Tweens::Scale(view, 1.0f, seconds).SetEase(Ease::OutBack).SetRealTime(realTime);
    // The fade ends before the scaling: with seconds 0.5 the view is opaque after 0.3.
    FadeGroup(view, 0, 1, seconds * 0.6f, realTime, Ease::OutQuad);
  };
}

Animator::StateAction AnimatorStates::PopOut(float seconds, float toScale) {
  return [seconds, toScale](GameObject* view, bool realTime) {
    Tweens::Scale(view, toScale, seconds).SetEase(Ease::InBack).SetRealTime(realTime);
    // Starts from the present alpha, so a view closed at 0.4 during its fade-in does not jump to 1
    // first.
    FadeGroup(view, GroupOf(view)->alpha, 0, seconds, realTime, Ease::InQuad);
  };
}

Animator::StateAction AnimatorStates::FadeIn(float seconds) {
  return [seconds](GameObject* view, bool realTime) {
    FadeGroup(view, 0, 1, seconds, realTime, Ease::OutQuad);
  };
}

Animator::StateAction AnimatorStates::FadeOut(float seconds) {
  return [seconds](GameObject* view, bool realTime) {
    FadeGroup(view, GroupOf(view)->alpha, 0, seconds, realTime, Ease::InQuad);
  };
}

Animator::StateAction AnimatorStates::SlideIn(float seconds, Vec2 offset) {
  return [seconds, offset](GameObject* view, bool realTime) {
    // The resting place is local 0,0, whatever position the view had before; z is kept.
    view->transform().SetLocalPosition({offset.x, offset.y, view->transform().localPosition().z});
    Tweens::LocalMove(view, {0, 0, view->transform().localPosition().z}, seconds)
        .SetEase(Ease::OutCubic)
        .SetRealTime(realTime);
  };
}

Animator::StateAction AnimatorStates::SlideOut(float seconds, Vec2 offset) {
  return [seconds, offset](GameObject* view, bool realTime) {
    Tweens::LocalMove(view, {offset.x, offset.y, view->transform().localPosition().z}, seconds)
        .SetEase(Ease::InCubic)
        .SetRealTime(realTime);
  };
}

Animator::StateAction AnimatorStates::Both(Animator::StateAction a, Animator::StateAction b) {
  return [a = std::move(a), b = std::move(b)](GameObject* view, bool realTime) {
    if (a) a(view, realTime);
    if (b) b(view, realTime);
  };
}
