#include "games/unblock/button_auto_play.h"

#include "games/unblock/hint_manager.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_ButtonAutoPlay::Start() {
  if (Button* button = GetComponent<Button>()) {
    button->AddOnClick([] {
      if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->DoAutoPlay();
    });
  }
}

}  // namespace Game_UnblockSlide
