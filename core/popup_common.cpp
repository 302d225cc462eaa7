/*
 * Opens the shared dialog, then fills in its text and callbacks; either button runs its callback
 * first and closes the dialog afterwards.
 */
#include "core/popup_common.h"

#include "platform/ui/button.h"
#include "platform/ui/label.h"

void PopupCommon::Show(const std::string& description, std::function<void()> onAccept,
                       std::function<void()> onCancel) {
  Open();
  PopupCommon* popup = Instance();
  if (!popup) return;
  if (popup->labelDescription) popup->labelDescription->SetText(description);
  popup->onAccept_ = std::move(onAccept);
  popup->onCancel_ = std::move(onCancel);
}

void PopupCommon::Start() {
  backButton = buttonCancel;
  // The click handlers hold a handle, not a bare pointer, so a click after the popup is destroyed
  // does nothing.
  Handle<PopupCommon> self = this;
  if (buttonAccept)
    buttonAccept->AddOnClick([self] {
      if (self) self->OnClickAccept();
    });
  if (buttonCancel)
    buttonCancel->AddOnClick([self] {
      if (self) self->OnClickCancel();
    });
}

void PopupCommon::OnClickAccept() {
  auto action = onAccept_;
  if (action) action();
  Close();
}

void PopupCommon::OnClickCancel() {
  auto action = onCancel_;
  if (action) action();
  Close();
}
