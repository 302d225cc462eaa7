/*
 * Opens the prompt, keeps the caller's two actions on the dialog instance, and on a click runs the
 * matching action before closing.
 */
#include "analytics/menu_ask_for_rate.h"

#include "analytics/rate_controller.h"
#include "core/pref_keys.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"

bool MenuAskForRate::Show(std::function<void()> accept, std::function<void()> cancel) {
  // Opening comes first because the actions are stored on the instance looked up next.
  Open();
  if (MenuAskForRate* menu = Instance()) {
    menu->onAccept = std::move(accept);
    menu->onCancel = std::move(cancel);
  }
  return true;
}

void MenuAskForRate::ShowNomal() {
  Open();
}

void MenuAskForRate::Awake() {
  Dialog<MenuAskForRate>::Awake();
  Handle<MenuAskForRate> self = this;
  if (buttonAccept)
    buttonAccept->AddOnClick([self] {
      if (self) self->OnClickAccept();
    });
  if (buttonCancel)
    buttonCancel->AddOnClick([self] {
      if (self) self->OnClickCancel();
    });
  backButton = buttonCancel;
}

void MenuAskForRate::OnClickAccept() {
  RateController::OpenStorePage();
  // This is the flag RateController::IsRated reads; it records the click, not a rating actually
  // given.
  PlayerPrefs::SetInt(PrefKeys::kIsRated, 1);
  // Running a copy lets the action call Show and replace onAccept without destroying the function
  // being run.
  std::function<void()> action = onAccept;
  if (action) action();
  Hide();
}

void MenuAskForRate::OnClickCancel() {
  std::function<void()> action = onCancel;
  if (action) action();
  Hide();
}
