#pragma once
// Runs the block-puzzle games: set-up, play, the out-of-moves rescue, the notice and the
// revive offer, and game over; paces the rating prompt and the interstitial after game
// overs.

#include <memory>

#include "core/fsm/abstract_fsm_behaviour.h"
#include "games/blockpuzzle/events.h"
#include "platform/engine/sequence.h"

namespace SGameBlockPuzzle {

class GameController : public AbstractFSMBehaviour {
 public:
  float blockDestroyDuration = 1.5f;
  std::shared_ptr<BaseState> stateGameOver;
  std::shared_ptr<BaseState> statePlay;
  std::shared_ptr<BaseState> stateWaiting;
  bool IsPause = false;
  int playTimes = 0;  // game overs since the last interstitial

  // The scene's controller (found on first use), or nullptr.
  static GameController* Instance();
  // Fade time of a destroyed cell; the code default without a controller.
  static float BlockDestroyDuration();
  // Whether the holders take the pointer: true without a controller (the board alone).
  static bool IsInputOpen();

  void InitStates() override;
  void InitGame();
  // Enters the play state (Play in the pre-game shop).
  void StartPlayGame();
  // Enters the waiting state (the home screen).
  void GoToHome();
  // InitGame, then the pre-game shop.
  void ShowPopupGameReady();
  // The board found that no waiting piece fits.
  void ActiveGameOver();
  void OnReviveSuccess(bool success);
  void Revive();
  void MakeGameOver();
  void PauseGame() { IsPause = true; }
  void ResumeGame() { IsPause = false; }
  bool IsPlaying() const;
  // Restart from the game screen or the pause menu.
  void Restart();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void EnterPlay();
  void EnterWaiting();
  void AskForRate();
  Sequence ShowOutOfMoveLater();
  void OnGameStartEvent(const OnGameStart&);
};

// The rating prompt's pacing: counts every consideration, in memory only.
class MenuRate {
 public:
  static inline int showTime = 0;
  static void Show(std::function<void()> onShown, std::function<void()> onAccept,
                   std::function<void()> onCancel);
};

}  // namespace SGameBlockPuzzle
