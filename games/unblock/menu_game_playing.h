#pragma once
// The play screen over the board: level, moves and best, stars of the level, back, restart,
// the hint (a video once per level), auto-play once the hint was paid, and the stop-hint
// button shown during a replay.

#include "core/dialog.h"
#include "games/unblock/events.h"
#include "platform/engine/object.h"

class Button;
class Label;

namespace Game_UnblockSlide {

class UnBlock_StarsGroup;

class UnBlock_MenuGamePlaying : public Dialog<UnBlock_MenuGamePlaying> {
 public:
  Handle<Button> buttonBack;
  Handle<Button> buttonHint;
  Handle<Button> buttonRestart;
  Handle<Label> textMoveCount;
  Handle<Label> textBestMove;
  Handle<Label> textLevel;
  Handle<UnBlock_StarsGroup> starGroup;
  Handle<GameObject> buttonsIngame;
  Handle<Button> buttonStopHint;
  // Offered only once the level's hint was paid for; the note says why while it is not.
  Handle<Button> buttonAutoPlay;
  Handle<Label> textAutoPlayLocked;
  bool IsUnlockHint = false;
  bool IsInited = false;

  UnBlock_MenuGamePlaying() { DestroyWhenClosed = false; }

  static void Show();
  static void Hide();
  // Back is the screen's back button, so both act alike.
  void OnBackPressed() override {
    if (Button* back = buttonBack.get()) {
      back->Click();
    } else {
      BackToHome();
    }
  }

  void BackToHome();
  // The hint button: at once when paid for this level, else after a rewarded video.
  void OnHintPressed();
  // Pays nothing: marks the hint paid, restarts into a replay and swaps the buttons.
  void EnableHint();
  // During a replay the in-game buttons give way to the stop-hint button.
  void ShowHintButtons(bool replaying);
  // Auto-play solves the level for full stars, so it costs what the hint costs.
  bool IsAutoPlayUnlocked() const { return IsUnlockHint; }
  void RefreshAutoPlay();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnLevelInited(const Game_UnblockSlide::OnLevelInited& e);
  void OnMoveBlock(const Game_UnblockSlide::OnMoveBlock& e);
  void OnGameEnding(const Game_UnblockSlide::OnGameEnding& e);
};

}  // namespace Game_UnblockSlide
