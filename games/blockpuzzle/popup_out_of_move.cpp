/*
 * Shows a timed notice and holds the caller's action until the dialog has finished closing.
 */
#include "games/blockpuzzle/popup_out_of_move.h"

#include "games/blockpuzzle/sound_manager.h"

namespace SGameBlockPuzzle {

void PopupOutOfMove::Show(std::function<void()> action) {
  Open();
  PopupOutOfMove* popup = Instance();
  if (!popup) {
    if (action) action();  // no notice to show: the flow goes on
    return;
  }
  popup->onHideComplete = std::move(action);
  popup->StartSequence(popup->CloseLater());
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundOufOfMove);
}

Sequence PopupOutOfMove::CloseLater() {
  co_await WaitForSeconds(kShowSeconds);
  Close();
}

void PopupOutOfMove::OnCompleteClose() {
  // Moved out and cleared before the call, so the action can show the notice again with a new
  // action, and a second close runs nothing.
  auto action = std::move(onHideComplete);
  onHideComplete = nullptr;
  if (action) action();
}

}  // namespace SGameBlockPuzzle
