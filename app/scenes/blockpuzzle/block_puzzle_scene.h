#pragma once
// The block puzzle scene: the board with its three holders, the game's managers and every
// screen of the game.

#include "platform/engine/scene.h"

namespace SGameBlockPuzzle {
class BoardManager;
class BlockSpawnManager;
class GameController;
}  // namespace SGameBlockPuzzle

namespace blockpuzzle_scene {

struct Board {
  SGameBlockPuzzle::BoardManager* board = nullptr;
  SGameBlockPuzzle::BlockSpawnManager* spawner = nullptr;
};

// The board laid out 8 x 8 and the three holders, with their two managers, shown. Enough for
// the board alone (tools, benchmarks): without a controller the holders always take input.
Board AddBoard(Scene& scene);
// The board and every manager of the game (controller, score, coins, items, skins, effects,
// sound); the controller sets a game up and opens the pre-game shop when it starts.
SGameBlockPuzzle::GameController* AddGame(Scene& scene);

}  // namespace blockpuzzle_scene
