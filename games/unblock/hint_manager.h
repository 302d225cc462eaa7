#pragma once
// What the hints need of the current board: each block's view and cell size, the parsed
// level, and whether a hint replay is showing. The replay itself is built on top of this.

#include <vector>

#include "core/singleton.h"
#include "games/unblock/level_entity.h"
#include "platform/game_object.h"

namespace Game_UnblockSlide {

// A block view and the world size of one cell as measured on it.
struct BlockInformation {
  Handle<GameObject> block;
  float width = 0;
};

class UnBlock_HintManager : public SingletonMono<UnBlock_HintManager> {
 public:
  float intervalHintMove = 0.55f;
  std::vector<BlockInformation> BlockInformations;  // in the order of the level's "b"
  LevelEntity CurrentLevelEntity;
  bool IsHintShowing = false;

  // Stops a running replay (none runs yet: the replay comes with the hint screens).
  void StopHint();
  // Steps of the current level's hint; 999 before any board was built.
  int GetTotalHintMove() const;
  // Called by every board build.
  void SetBoard(LevelEntity entity);

 private:
  bool hasLevel_ = false;
};

}  // namespace Game_UnblockSlide
