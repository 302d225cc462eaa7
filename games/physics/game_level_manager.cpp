#include "games/physics/game_level_manager.h"

namespace GameBrainPhysics {

int BrainPhysics_GameLevelManager::TotalPages() const {
  // A page size of 0 would divide by zero; no pages is the safe reading of such a setting.
  if (TotalLevels <= 0 || LevelItemsPerPage <= 0) return 0;
  return (TotalLevels - 1) / LevelItemsPerPage + 1;
}

}  // namespace GameBrainPhysics
