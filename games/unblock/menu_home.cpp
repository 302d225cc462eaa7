#include "games/unblock/menu_home.h"

#include "games/unblock/menu_choose_level.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_MenuHome::Start() {
  if (Button* play = buttonPlay.get()) {
    play->AddOnClick([] {
      UnBlock_MenuChooseLevel::Show();
      Hide();
    });
  }
  if (Button* hub = buttonHub.get()) hub->AddOnClick([this] { OnBackPressed(); });
}

void UnBlock_MenuHome::OnBackPressed() {
  Hide();
  if (onLeaveGame) onLeaveGame();
}

}  // namespace Game_UnblockSlide
