/*
 * Opens the home screen, the pause menu and the start card, and turns their buttons into calls on
 * the game controller. Each Show opens its dialog first and then tests Instance() before touching
 * members. Both sound buttons go through ToggleSound, and their icons are set again from the
 * stored preference at each Show.
 */
#include "games/blockpuzzle/menu_home.h"

#include "analytics/menu_ask_for_rate.h"
#include "core/views/status_ui.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/ui/animator.h"

namespace SGameBlockPuzzle {

bool ToggleSound() {
  // The new state is worked out before the write and returned as is, not read back. With no sound
  // manager the preference is written directly, so the switch still works.
  const bool on = !PlayerPrefManager::IsSoundOn();
  if (BlockPuzzle_SoundManager* sound = BlockPuzzle_SoundManager::Instance()) {
    sound->SetActiveSound(on);
  } else {
    PlayerPrefManager::SetSound(on);
  }
  return on;
}

void BlockPuzzle_MenuHome::Show() {
  Open();
  if (BlockPuzzle_MenuHome* menu = Instance()) {
    if (StatusUI* sound = menu->buttonSound.get()) sound->SetStatus(PlayerPrefManager::IsSoundOn());
  }
}

void BlockPuzzle_MenuHome::OnClickButtonPlay() {
  if (GameController* controller = GameController::Instance()) controller->ShowPopupGameReady();
  Close();
}

void BlockPuzzle_MenuHome::OnClickButtonRate() {
  MenuAskForRate::ShowNomal();
}

void BlockPuzzle_MenuHome::OnClickButtonSound() {
  const bool on = ToggleSound();
  if (StatusUI* sound = buttonSound.get()) sound->SetStatus(on);
}

void MenuPause::Show() {
  Open();
  if (MenuPause* menu = Instance()) {
    if (StatusUI* sound = menu->buttonSound.get()) sound->SetStatus(PlayerPrefManager::IsSoundOn());
  }
  // Raised outside the instance check, so listeners hear of the pause even when no menu could be
  // shown.
  EventManager::Instance()->TriggerEvent(OnPause{});
}

void MenuPause::OnClickResume() {
  if (GameController* controller = GameController::Instance()) controller->ResumeGame();
  Close();
}

void MenuPause::OnClickRestart() {
  if (GameController* controller = GameController::Instance()) controller->Restart();
  Close();
}

void MenuPause::OnClickHome() {
  if (GameController* controller = GameController::Instance()) controller->GoToHome();
  Close();
}

void MenuPause::OnClickSound() {
  const bool on = ToggleSound();
  if (StatusUI* sound = buttonSound.get()) sound->SetStatus(on);
}

void PopupStartGame::Show() {
  Open();
  if (PopupStartGame* popup = Instance()) {
    if (auto* animator = popup->GetComponent<Animator>()) animator->Play("Show");
    popup->StartSequence(popup->CloseLater());
  }
}

Sequence PopupStartGame::CloseLater() {
  // Real time, so a stopped or slowed game clock does not hold the card up. This timer closes it
  // after 0.9 s, with or without an Animator.
  co_await WaitForSecondsRealtime(kShowSeconds);
  Close();
}

}  // namespace SGameBlockPuzzle
