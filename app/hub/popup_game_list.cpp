/*
 * Makes the popup's cancel button hide it and serve as its back button.
 */
#include "app/hub/popup_game_list.h"

#include "platform/ui/button.h"

void PopupGameList::Start() {
  backButton = buttonCancel;
  if (buttonCancel) buttonCancel->AddOnClick([] { Hide(); });
}
