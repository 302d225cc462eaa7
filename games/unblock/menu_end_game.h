#pragma once
// The end-of-level screen: stars, moves and best, the coin bonus, and restart, next level or
// back to the home screen.

#include "core/dialog.h"
#include "platform/engine/object.h"

class Button;
class Label;
class StarEffect;

namespace Game_UnblockSlide {

class UnBlock_MenuEndGame : public Dialog<UnBlock_MenuEndGame> {
 public:
  Handle<Label> labelBest;
  Handle<Label> labelMoveCount;
  Handle<Label> labelCoinBonus;
  Handle<Button> buttonRestart;
  Handle<Button> buttonNextLevel;
  Handle<Button> buttonBack;
  Handle<StarEffect> starEffect;

  // Opens the screen for a completed level and awards its coin bonus (once per call).
  static void Show(int currentLevelIndex, int moveCount);
  void OnBackPressed() override { BackToHome(); }

  void RestartLevel();
  void NextLevel();
  void BackToHome();

 protected:
  void Start() override;

 private:
  void Fill(int currentLevelIndex, int moveCount);
  int endedLevel_ = 0;
  // One screen change per opening: a second tap while the screen closes does nothing.
  bool acted_ = false;
};

}  // namespace Game_UnblockSlide
