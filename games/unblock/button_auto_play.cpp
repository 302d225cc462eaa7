/*
 * Looks up the button once at start but tests the unlock on every press, so auto-play becomes
 * available without registering the handler again; a missing menu blocks it.
 */
#include "games/unblock/button_auto_play.h"

#include "games/unblock/hint_manager.h"
#include "games/unblock/menu_game_playing.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_ButtonAutoPlay::Start() {
  if (Button* button = GetComponent<Button>()) {
    button->AddOnClick([] {
      UnBlock_MenuGamePlaying* play = UnBlock_MenuGamePlaying::Instance();
      if (!play || !play->IsAutoPlayUnlocked()) return;
      if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->DoAutoPlay();
    });
  }
}

}  // namespace Game_UnblockSlide
