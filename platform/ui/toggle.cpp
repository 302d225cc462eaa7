/*
 * Flips a stored state on a click, shows or hides the graphic to match, then tells the listeners.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/canvas_group.h"

bool Toggle::IsInteractable() const {
  return interactable && CanvasGroup::IsInteractable(gameObject());
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Loops over a copy, since a listener may add or clear listeners.
  auto listeners = listeners_;
  Handle<Toggle> self = this;
  for (auto& listener : listeners) {
    listener(on);
    // A listener may have destroyed the toggle; the rest are then not told.
    if (!self) return;
  }
}

void Toggle::AddOnValueChanged(std::function<void(bool)> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (GameObject* g = graphic.get()) g->SetActive(isOn_);
}
