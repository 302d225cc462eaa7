/*
 * Declares the in-game dialog, which takes score changes, item activation and board refreshes
 * through its event handlers. A board refresh goes straight to HidePanelRescue, so a rescue panel
 * does not stay up over a refreshed board. The two callbacks are public members, and
 * ShowPanelRescue takes a pair of the same type.
 */
#pragma once
// The game screen: score, best score, item bar, the rescue panel and the score-goal reward.

#include <functional>

#include "core/dialog.h"
#include "games/blockpuzzle/events.h"
#include "platform/engine/sequence.h"

class Animator;
class CanvasGroup;
class Label;

namespace SGameBlockPuzzle {

class MenuGamePlay : public Dialog<MenuGamePlay> {
 public:
  Handle<Label> textScore;
  Handle<Label> textHighScore;
  Handle<CanvasGroup> panelRescue;
  Handle<Animator> highScoreEffect;
  std::function<void()> OnCancelResue;
  std::function<void()> OnRescueSuccess;
  int scoreRewardCheckValue = 0;

  static constexpr float kRescueFadeSeconds = 1;
  static constexpr float kRewardDelaySeconds = 2;

  static void Show();
  static void Hide() { Close(); }
  void Refesh();
  void ShowPanelRescue(std::function<void()> onCancel, std::function<void()> onSuccess);
  void HidePanelRescue();
  bool IsPanelRescueActive() const;
  // Only zeroes the check value: no event is raised and no label changes here.
  void RefeshScoreReward() { scoreRewardCheckValue = 0; }
  void PlayHighScoreEffect();
  void OnClickButtonRestart();
  void OnClickButtonCancelRescue();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScoreChangeEvent(const OnScoreChange& e);
  void OnActiveDestroyItemEvent(const OnActiveDestroyItem&);
  void OnBoardRefreshEvent(const OnBoardRefresh&) { HidePanelRescue(); }
  Sequence GiveScoreReward();
};

}  // namespace SGameBlockPuzzle
