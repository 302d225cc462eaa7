#include "games/unblock/hint_manager.h"

namespace Game_UnblockSlide {

void UnBlock_HintManager::StopHint() {
  IsHintShowing = false;
}

int UnBlock_HintManager::GetTotalHintMove() const {
  return hasLevel_ ? static_cast<int>(CurrentLevelEntity.hints.size()) : 999;
}

void UnBlock_HintManager::SetBoard(LevelEntity entity) {
  BlockInformations.clear();
  CurrentLevelEntity = std::move(entity);
  hasLevel_ = true;
}

}  // namespace Game_UnblockSlide
