#pragma once
// The compact state model behind the unblock solver and generator.
//
// A state packs each block's position along its own axis into 3 bits (block i at bits
// 3i..3i+2); the other coordinate never changes, so it lives in the board, not the state.
// Occupancy is a 64-bit mask with cell (x, y) at bit y * 8 + x.

#include <cstdint>
#include <vector>

#include "tools/unblock/solver.h"

namespace Game_UnblockSlide {

class SolverBoard {
 public:
  static constexpr int kMaxBlocks = 21;
  static constexpr int kMaxSide = 8;

  explicit SolverBoard(const SolverPuzzle& puzzle);

  // False when the layout cannot be encoded or simulated (too many blocks, board larger than
  // 8x8, blocks outside the board or overlapping).
  bool valid() const { return valid_; }
  // Whether block 0 is a key block whose exit cell lies on the board.
  bool hasReachableExit() const { return hasExit_; }
  int blockCount() const { return static_cast<int>(blocks_.size()); }
  uint64_t initial() const { return initial_; }

  bool IsSolved(uint64_t state) const { return hasExit_ && Position(state, 0) == exitPos_; }
  static int Position(uint64_t state, int block) {
    return static_cast<int>((state >> (3 * block)) & 7u);
  }
  uint64_t Occupancy(uint64_t state) const;

  // Calls visit(next, block, position) for every single move from `state`, block by block,
  // each block's shorter slides first in the negative direction, then the positive one.
  template <class Visit>
  void ForEachMove(uint64_t state, Visit&& visit) const {
    const uint64_t occupied = Occupancy(state);
    for (int i = 0; i < blockCount(); ++i) {
      const Geometry& g = blocks_[i];
      const int p = Position(state, i);
      const uint64_t cleared = state & ~(uint64_t{7} << g.shift);
      for (int q = p - 1; q >= 0; --q) {
        if (occupied & g.EnterBit(q)) break;
        visit(cleared | (uint64_t(q) << g.shift), i, q);
      }
      for (int q = p + 1; q <= g.limit; ++q) {
        if (occupied & g.EnterBit(q + g.length - 1)) break;
        visit(cleared | (uint64_t(q) << g.shift), i, q);
      }
    }
  }

  // The move that leads from `from` to `to` (states one move apart).
  SolverStep StepBetween(uint64_t from, uint64_t to) const;
  // The level with its blocks where `state` puts them.
  SolverPuzzle PuzzleAt(uint64_t state) const;
  // State of a puzzle with the same blocks on the same lines (the generator's moved copies).
  uint64_t Encode(const SolverPuzzle& puzzle) const;

 private:
  struct Geometry {
    bool horizontal = true;
    int fixed = 0;   // row of a horizontal block, column of a vertical one
    int length = 2;  // cells along the axis
    int limit = 0;   // highest position along the axis
    int shift = 0;
    int w = 0;
    int h = 0;
    // Bit of the cell at `along` on this block's line.
    uint64_t EnterBit(int along) const {
      return horizontal ? uint64_t{1} << (fixed * 8 + along) : uint64_t{1} << (along * 8 + fixed);
    }
    uint64_t Cells(int position) const;
  };

  std::vector<Geometry> blocks_;
  SolverPuzzle puzzle_;
  uint64_t initial_ = 0;
  int exitPos_ = -1;
  bool valid_ = false;
  bool hasExit_ = false;
};

// Open-addressing map from state to a 32-bit index, reused between searches.
class SolverStateTable {
 public:
  void Clear();
  // Index stored for `state`, or inserts `index` and returns it.
  uint32_t FindOrInsert(uint64_t state, uint32_t index, bool* inserted);
  size_t size() const { return size_; }

 private:
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  void Grow();
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> values_;
  size_t size_ = 0;
  size_t mask_ = 0;
};

}  // namespace Game_UnblockSlide
