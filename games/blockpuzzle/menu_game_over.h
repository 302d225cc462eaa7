#pragma once
// The game-over screen: score, best score, the coins cleared cells earned this game, and
// Replay, Home, Shop and Double coins.

#include "core/dialog.h"

class Button;
class Label;
class StarEffect;

namespace SGameBlockPuzzle {

class MenuGameOver : public Dialog<MenuGameOver> {
 public:
  Handle<Label> textScore;
  Handle<Label> textBestScore;
  Handle<Label> textCoinClaimed;
  Handle<Button> buttonReplay;
  Handle<Button> buttonDoubleCoin;
  Handle<StarEffect> starEffect;
  bool IsRestart = false;

  static void Show();
  void OnClickReplay();
  void OnClickHome();
  void OnClickShop();
  // Pays the game's earned coins once more for a rewarded video, once per game over.
  void OnClickDoubleCoin();
  void OnCompleteClose() override;

 private:
  bool doubleCoinClaimed_ = false;
};

}  // namespace SGameBlockPuzzle
