/*
 * Small view behaviours that pass a state on to images and panels: a two-sprite status, a
 * highlight within a group, and a toggle that swaps two objects.
 */
#include "core/views/status_ui.h"

#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

void StatusUI::SetStatus(bool on) {
  if (!imageSprite) imageSprite = GetComponent<Image>();
  if (Image* image = imageSprite.get()) image->sprite = on ? enableSprite : disableSprite;
}

void UIItemSelectStatus::SelectItem(Image* image) {
  // Clearing first leaves at most one item highlighted; a null image just clears the selection.
  DeselectAllItems();
  if (image) image->color = colorSelect;
}

void UIItemSelectStatus::DeselectAllItems() {
  for (auto& item : items) {
    if (item) item->color = Color::White();
  }
}

void BaseAnimatorController::Awake() { animator_ = GetComponent<Animator>(); }

void SwitchPanels::Awake() {
  Toggle* toggle = GetComponent<Toggle>();
  if (!toggle) return;
  // The toggle keeps the callback, which therefore holds a handle and does nothing once this
  // component is gone.
  Handle<SwitchPanels> self = this;
  toggle->AddOnValueChanged([self](bool on) {
    if (self) self->OnToggle(on);
  });
}

void SwitchPanels::OnToggle(bool on) {
  if (Menu) Menu->SetActive(on);
  if (Panel) Panel->SetActive(!on);
}
