#pragma once
// The revive offer: a rewarded video for the first revives of a game, then coins, with a
// ten-second countdown in real time. Closing reports whether the player revived.

#include <functional>

#include "core/dialog.h"
#include "platform/engine/sequence.h"

class Button;
class Label;

namespace SGameBlockPuzzle {

class ButtonBuyItem;

class PopupRevive : public Dialog<PopupRevive> {
 public:
  Handle<ButtonBuyItem> buttonBuy;
  Handle<Button> buttonWatchAds;
  Handle<Label> textCountDown;
  Handle<Button> buttonCancel;
  int waitForReviveDuration = 10;
  std::function<void(bool)> OnRevive;
  bool IsReviveSuccess = false;
  // Revives taken in the current game; back to 0 at every game start.
  static inline int reviveTimes = 0;

  static void Show(std::function<void(bool)> callback);
  static void Hide();
  void OnClickWatchAds();
  void OnClickCancel() { Hide(); }
  void GrantRevive();

 private:
  Sequence CountDown();
  SequenceHandle countDown_;
  bool closing_ = false;
};

}  // namespace SGameBlockPuzzle
