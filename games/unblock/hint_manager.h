#pragma once
// Hints of the current board: each block's view and cell size, the parsed level, the hint
// replay (a locked board that glides through the solution, then the replay popup) and the
// auto-play (the same glides on the live board, which lets the key block reach the exit).

#include <vector>

#include "core/singleton.h"
#include "games/unblock/level_entity.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

namespace Game_UnblockSlide {

// A block view and the world size of one cell as measured on it.
struct BlockInformation {
  Handle<GameObject> block;
  float width = 0;
};

class UnBlock_HintManager : public SingletonMono<UnBlock_HintManager> {
 public:
  static constexpr float kStepDuration = 0.25f;
  static constexpr float kReplayLead = 1.5f;

  float intervalHintMove = 0.55f;
  std::vector<BlockInformation> BlockInformations;  // in the order of the level's "b"
  LevelEntity CurrentLevelEntity;
  bool IsHintShowing = false;

  // Restarts the level, then runs a replay.
  void ShowHint();
  // Runs a replay on the current board.
  void StartShowHint();
  void StopHint();
  // Steps of the current level's hint; 999 before any board was built.
  int GetTotalHintMove() const;
  void DoAutoPlay();
  // Called by every board build.
  void SetBoard(LevelEntity entity);

 private:
  Sequence Replay();
  Sequence AutoPlay();
  // Starts the glide of one step; false for a step whose block does not exist.
  bool GlideStep(const Hint& step);

  bool hasLevel_ = false;
  SequenceHandle replay_;
  SequenceHandle autoPlay_;
};

}  // namespace Game_UnblockSlide
