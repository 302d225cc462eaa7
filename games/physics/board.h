#pragma once
// The game screen's board: the four walls, the holders of the level and the drawn shapes,
// the pen, the level catalogue and the game manager, wired together. The game's scene and
// the level verifier build the same board, so a level plays alike in both.

#include "platform/engine/math.h"

class GameObject;

namespace GameBrainPhysics {

class BrainPhysics_GameManager;

// The playing field in world units, inside the walls.
struct BoardSize {
  static constexpr float kHalfWidth = 5;
  static constexpr float kHalfHeight = 7;
  static constexpr float kWallThickness = 1;
};

// Builds the board under a new root object; the catalogue is the shipped level files.
BrainPhysics_GameManager* BuildBoard();

}  // namespace GameBrainPhysics
