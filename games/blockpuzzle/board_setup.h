#pragma once
// The scene's board: an 8 x 8 grid on its plate and three holders below it, with the board
// manager and the spawner on an object of their own. Shared by the game's scene, the bot
// and the benchmarks.

#include "platform/engine/scene.h"

namespace SGameBlockPuzzle {

class BoardManager;
class BlockSpawnManager;

class BoardSetup {
 public:
  static constexpr int kBoardSize = 8;
  struct Parts {
    BoardManager* board = nullptr;
    BlockSpawnManager* spawner = nullptr;
  };
  static Parts Add(Scene& scene);
};

}  // namespace SGameBlockPuzzle
