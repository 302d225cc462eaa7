#include "app/hub/popup_game_list.h"

#include "platform/ui/button.h"

void PopupGameList::Start() {
  if (buttonCancel) buttonCancel->AddOnClick([] { Hide(); });
}
