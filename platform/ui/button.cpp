/*
 * Turns pointer events into a pressed flag, a tint and calls to the click listeners. ApplyTint
 * derives the whole look from that flag and the interactable state, so repeating it is harmless,
 * and LateUpdate does so to follow changes in the groups above.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"

void Button::AddOnClick(std::function<void()> action) {
  if (action) onClick_.push_back(std::move(action));
}

void Button::RemoveAllOnClick() {
  onClick_.clear();
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::IsInteractable(gameObject());
}

void Button::Click() {
  if (!IsInteractable()) return;
  // a listener may change the listeners (or destroy the button): run a copy
  auto listeners = onClick_;
  // Tells after each listener whether the button still exists; once it is gone, the remaining
  // copies are not run.
  Handle<Button> self = this;
  for (auto& action : listeners) {
    action();
    if (!self) return;
  }
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  Click();
}

void Button::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  if (GameObject* visual = pressedVisual.get()) {
    // Released means local 0,0, not the place the visual first had; only z is kept.
    Vec3 z{0, 0, visual->transform().localPosition().z};
    bool down = pressed_ && IsInteractable();
    visual->transform().SetLocalPosition(down ? Vec3{pressedOffset.x, pressedOffset.y, z.z} : z);
  }
  Graphic* g = targetGraphic.get();
  if (!g) {
    g = GetComponent<Graphic>();
    if (g) targetGraphic = g;
  }
  if (!g) return;
  // Disabled wins over pressed.
  g->stateTint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
}
