#pragma once
// A simple player for tuning and benchmarking: each move it places the waiting piece where
// it clears the most lines, else where it leaves the most room for big pieces. Moves are
// real drops on the real board (the pieces' own drop path), dealing and scoring included.

#include <vector>

#include "games/blockpuzzle/board_position.h"

class Engine;

namespace SGameBlockPuzzle {

class BlockParent;

class GreedyPlayer {
 public:
  struct Move {
    BlockParent* piece = nullptr;
    BoardPosition anchor;
    int lines = -1;
    int room = -1;
  };
  struct Result {
    int score = 0;
    int moves = 0;  // pieces placed
  };

  explicit GreedyPlayer(Engine& engine) : engine_(engine) {}

  // The best move on the board as it is, or a move without piece when none fits.
  Move Choose() const;
  // Drops the piece and steps frames until it has landed and the line check ran.
  bool Play(const Move& move);
  // From a fresh deal on an empty board to the first position where no piece fits (or
  // `maxMoves`); the score counts every fade that ended.
  Result PlayGame(int maxMoves = 5000);

 private:
  Engine& engine_;
};

}  // namespace SGameBlockPuzzle
