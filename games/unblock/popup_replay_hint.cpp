/*
 * Interrupts a hint replay and lets the player run it again or return to normal play. The replay
 * is halted on opening, so Replay calls ShowHint to start it anew.
 */
#include "games/unblock/popup_replay_hint.h"

#include "games/unblock/game_manager.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/menu_game_playing.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_PopupReplayHint::Show() {
  Open();
  if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->StopHint();
}

void UnBlock_PopupReplayHint::Start() {
  if (Button* replay = buttonReplay.get()) replay->AddOnClick([this] { Replay(); });
  if (Button* stop = buttonStop.get()) stop->AddOnClick([this] { Stop(); });
}

void UnBlock_PopupReplayHint::Replay() {
  if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->ShowHint();
  Close();
}

void UnBlock_PopupReplayHint::Stop() {
  if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->StopHint();
  // The restart comes after StopHint, so that play resumes on a fresh board with no replay
  // running.
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->Restart();
  // Only Stop restores the in-game buttons; Replay leaves the stop-hint button up.
  if (UnBlock_MenuGamePlaying* play = UnBlock_MenuGamePlaying::Instance())
    play->ShowHintButtons(false);
  Close();
}

}  // namespace Game_UnblockSlide
