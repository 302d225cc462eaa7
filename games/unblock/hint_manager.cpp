/*
 * Glides blocks through the stored solution, as a replay or as auto-play. A board build calls
 * SetBoard, which empties BlockInformations, so the block views must be entered after it; both
 * sequences then walk the hint list through GlideStep. The replay raises IsHintShowing, which
 * makes UnBlock_GameManager refuse block moves, whereas auto-play leaves that flag alone.
 */
#include "games/unblock/hint_manager.h"

#include <string>

#include "games/unblock/blocks_manager.h"
#include "games/unblock/game_data.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/popup_replay_hint.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"

namespace Game_UnblockSlide {

void UnBlock_HintManager::ShowHint() {
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->Restart();
  StartShowHint();
}

void UnBlock_HintManager::StartShowHint() {
  StopHint();
  replay_ = StartSequence(Replay());
}

void UnBlock_HintManager::StopHint() {
  StopSequence(replay_);
  IsHintShowing = false;
}

void UnBlock_HintManager::DoAutoPlay() {
  StopSequence(autoPlay_);
  autoPlay_ = StartSequence(AutoPlay());
}

int UnBlock_HintManager::GetTotalHintMove() const {
  return hasLevel_ ? static_cast<int>(CurrentLevelEntity.hints.size()) : 999;
}

void UnBlock_HintManager::SetBoard(LevelEntity entity) {
  // a glide of the old board must not run on into the new one
  StopSequence(autoPlay_);
  BlockInformations.clear();
  CurrentLevelEntity = std::move(entity);
  hasLevel_ = true;
}

bool UnBlock_HintManager::GlideStep(const Hint& step) {
  if (step.blockIndex < 0 || step.blockIndex >= static_cast<int>(BlockInformations.size())) {
    Log::Error("UnBlock_HintManager: hint step for block " + std::to_string(step.blockIndex) +
               " of " + std::to_string(BlockInformations.size()) + " skipped");
    return false;
  }
  const BlockInformation& info = BlockInformations[step.blockIndex];
  GameObject* block = info.block.get();
  if (!block) return false;
  // Cells count from the board's lower-left corner: with startPos (-3, -3) and width 1, cell (2,
  // 1) lands at (-1, -2).
  const Vec3 target = GameData::getInstance()->startPos +
                      Vec3{step.gridPosition.x, step.gridPosition.y, 0} * info.width;
  // the glide takes over a board that may still be dropping in
  if (UnBlock_BlocksManager* entrance = UnBlock_BlocksManager::Instance())
    entrance->FinishEntrance();
  // An earlier glide of this block is dropped first, or two tweens would both set its position.
  Tweens::Kill(block);
  Tweens::Move(block, target, kStepDuration);
  return true;
}

Sequence UnBlock_HintManager::Replay() {
  IsHintShowing = true;
  co_await WaitForSeconds(kReplayLead);
  // A copy, because SetBoard can replace CurrentLevelEntity while the sequence is suspended, which
  // would invalidate the loop's iterators.
  const std::vector<Hint> steps = CurrentLevelEntity.hints;
  for (const Hint& step : steps) {
    GlideStep(step);
    co_await WaitForSeconds(intervalHintMove);
  }
  // Comes on top of the last step's own wait: 0.715 s more at the default interval before the
  // popup.
  co_await WaitForSeconds(intervalHintMove * 1.3f);
  UnBlock_PopupReplayHint::Show();
}

Sequence UnBlock_HintManager::AutoPlay() {
  const std::vector<Hint> steps = CurrentLevelEntity.hints;
  for (const Hint& step : steps) {
    GlideStep(step);
    co_await WaitForSeconds(kStepDuration);
  }
}

}  // namespace Game_UnblockSlide
