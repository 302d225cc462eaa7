#pragma once
// The block puzzle scene: its home screen, and a board with three holders that plays from
// Play until no waiting piece fits. The game flow here stands in for the game controller
// until that exists; it owns the seams of the board into score and game flow.

#include "games/blockpuzzle/block_holder.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "platform/engine/scene.h"

class Label;

namespace block_puzzle_scene {

class PlayFlow : public Component {
 public:
  Handle<GameObject> home;       // the home canvas
  Handle<GameObject> game;       // the game canvas (score, Home)
  Handle<GameObject> holders;    // the holder pads
  Handle<GameObject> outOfMove;  // the "No moves left" panel
  Handle<Label> scoreText;

  static constexpr float kScorePopupSeconds = 2;  // life of a "+N" pop-up

  void StartGame();
  // A "+N" that floats up from a world point and fades.
  void ShowScorePopup(Vec3 world, int score);
  void GoHome();
  bool IsPlaying() const { return playing_; }
  int score() const { return score_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetScore(int score);
  void ShowOutOfMove();
  bool playing_ = false;
  int score_ = 0;
};

// The managers, the board laid out 8 x 8, the holders and the game canvas, added to `scene`;
// returns the flow. The home canvas is `home` (may be null).
PlayFlow* AddBlockPuzzleGame(Scene& scene, GameObject* home);

}  // namespace block_puzzle_scene
