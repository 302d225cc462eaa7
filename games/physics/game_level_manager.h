#pragma once
// The physics game's level manager: for now only the catalogue settings that progress needs.
// Level play and selection will extend it with the physics game itself.

#include "platform/component.h"

namespace GameBrainPhysics {

class BrainPhysics_GameLevelManager : public Component {
 public:
  // The scene's level manager, or nullptr when the scene has none.
  static BrainPhysics_GameLevelManager* Instance();

  int TotalLevels = 0;         // equals the length of the level catalogue
  int LevelItemsPerPage = 12;  // levels on one stage page

  // ceiling(TotalLevels / LevelItemsPerPage); 0 when either setting is not positive.
  int TotalPages() const;
};

}  // namespace GameBrainPhysics
