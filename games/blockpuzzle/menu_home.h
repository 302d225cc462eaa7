#pragma once
// The home screen (the waiting state) and the pause menu.

#include "core/dialog.h"
#include "platform/engine/sequence.h"

class StatusUI;

namespace SGameBlockPuzzle {

class BlockPuzzle_MenuHome : public Dialog<BlockPuzzle_MenuHome> {
 public:
  Handle<StatusUI> buttonSound;

  static void Show();
  static void Hide() { Close(); }
  void OnClickButtonPlay();
  void OnClickButtonRate();
  void OnClickButtonSound();
};

class MenuPause : public Dialog<MenuPause> {
 public:
  Handle<StatusUI> buttonSound;

  // Raises OnPause; does not itself pause the game.
  static void Show();
  static void Hide() { Close(); }
  void OnClickResume();
  void OnClickRestart();
  void OnClickHome();
  void OnClickSound();
};

// The "Go!" card shown as play starts; its animation closes it.
class PopupStartGame : public Dialog<PopupStartGame> {
 public:
  static constexpr float kShowSeconds = 0.9f;
  static void Show();

 private:
  Sequence CloseLater();
};

// Flips the stored sound switch and returns the new state.
bool ToggleSound();

}  // namespace SGameBlockPuzzle
