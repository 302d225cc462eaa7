#pragma once
// The unblock board builder: turns the current level into block views on the board.

#include <array>
#include <nlohmann/json.hpp>

#include "games/unblock/level_entity.h"
#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class blockout : public Component {
 public:
  nlohmann::json levelData;                       // the level being built
  Handle<GameObject> gridContainer;               // this level's views (blocks and exit area)
  Handle<GameObject> blockframe;                  // the board frame
  std::array<int, 5> myGridWidth{2, 2, 1, 3, 1};  // cells spanned across, by kind - 1

  // Destroys the previous level's views at once and builds level cLevel.
  void init();
  // Parses levelData into an entity and fills the level context; `levelNo` is not used.
  LevelEntity getPuzzle(int levelNo);

  // Template names of the block views by kind, and of the exit area.
  static std::string BlockTemplateName(int kind);
  static constexpr const char* kExitAreaTemplate = "blockout/sprite/exitarea";

 private:
  void initGame();
};

}  // namespace Game_UnblockSlide
