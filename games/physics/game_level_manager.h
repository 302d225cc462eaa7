#pragma once
// The physics game's level manager: for now only the catalogue settings that progress needs.
// Level play and selection will extend it with the physics game itself.

#include "core/singleton.h"

namespace GameBrainPhysics {

// Scene-scoped: `Instance()` finds the physics scene's one level manager, or none.
class BrainPhysics_GameLevelManager : public SingletonMono<BrainPhysics_GameLevelManager> {
 public:
  int TotalLevels = 0;         // equals the length of the level catalogue
  int LevelItemsPerPage = 12;  // levels on one stage page

  // ceiling(TotalLevels / LevelItemsPerPage); 0 when either setting is not positive.
  int TotalPages() const;
};

}  // namespace GameBrainPhysics
