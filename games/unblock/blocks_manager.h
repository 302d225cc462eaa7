#pragma once
// Drops the freshly built blocks onto the board one after another; a block cannot be
// dragged until it has landed.

#include <utility>
#include <vector>

#include "core/singleton.h"
#include "games/unblock/events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

namespace Game_UnblockSlide {

struct BlockInfor {
  Vec3 positionOrigin{};
  Vec3 scaleOrigin{};
};

class UnBlock_BlocksManager : public SingletonMono<UnBlock_BlocksManager> {
 public:
  float intervalAnimate = 0.25f;                                  // between the starts of two drops
  float durationAnimatePerBlock = 0.25f;                          // length of one drop
  std::vector<std::pair<Handle<GameObject>, BlockInfor>> blocks;  // in insertion order

  // Lands at once every block still dropping or waiting to drop, so a hint glide that takes
  // a block over is neither undone by a later drop nor leaves the block unmovable.
  void FinishEntrance();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStartPre(const Game_UnblockSlide::OnGameStartPre& e);
  void OnBlockCreatedPost(const Game_UnblockSlide::OnBlockCreatedPost& e);
  void OnLevelInited(const Game_UnblockSlide::OnLevelInited& e);
  Sequence DropBlocks(std::vector<std::pair<Handle<GameObject>, BlockInfor>> list);

  SequenceHandle animation_;
  std::vector<std::pair<Handle<GameObject>, BlockInfor>> entering_;  // blocks of the running drop
};

}  // namespace Game_UnblockSlide
