/*
 * Turns a level into per-block lines and a packed start state, converts between states, steps and
 * puzzles, and implements the hash map that numbers the states a search has met. The constructor
 * does the checking; when it returns early the board stays invalid with only part of its blocks
 * stored, so valid() has to be tested first. The block limit also serves the map: 21 blocks use 63
 * bits, so no state equals the all-ones empty key.
 */
#include "tools/unblock/solver_board.h"

#include <algorithm>

namespace Game_UnblockSlide {

uint64_t SolverBoard::Geometry::Cells(int position) const {
  uint64_t cells = 0;
  for (int k = 0; k < length; ++k) cells |= EnterBit(position + k);
  return cells;
}

SolverBoard::SolverBoard(const SolverPuzzle& puzzle) : puzzle_(puzzle) {
  const int count = static_cast<int>(puzzle.blocks.size());
  if (count > kMaxBlocks || puzzle.width < 1 || puzzle.height < 1 || puzzle.width > kMaxSide ||
      puzzle.height > kMaxSide) {
    return;
  }
  uint64_t occupied = 0;
  for (int i = 0; i < count; ++i) {
    const SolverBlock& b = puzzle.blocks[i];
    const int kind = SolverBlockKind(i, b.w, b.h);
    Geometry g;
    g.horizontal = !(kind == 3 || kind == 5);
    g.length = (kind == 4 || kind == 5) ? 3 : 2;
    g.fixed = g.horizontal ? b.y : b.x;
    const int along = g.horizontal ? b.x : b.y;
    const int side = g.horizontal ? puzzle.width : puzzle.height;
    const int across = g.horizontal ? puzzle.height : puzzle.width;
    g.limit = side - g.length;
    g.shift = 3 * i;
    g.w = b.w;
    g.h = b.h;
    // Must come before Cells, whose shifts need cells on the board. On a 6x6 board a 2x1 block at
    // (1, 3) has fixed 3, along 1 and limit 4, and takes bits 25 and 26. A block longer than its
    // side has a negative limit and always fails.
    if (g.fixed < 0 || g.fixed >= across || along < 0 || along > g.limit) return;
    const uint64_t cells = g.Cells(along);
    if (occupied & cells) return;
    occupied |= cells;
    initial_ |= uint64_t(along) << g.shift;
    blocks_.push_back(g);
  }
  valid_ = true;
  // The key block cannot change rows, so it has to start in the exit row. With exitX 6 and width 6
  // the target is 4, which puts the block on columns 4 and 5.
  if (count > 0 && SolverBlockKind(0, puzzle.blocks[0].w, puzzle.blocks[0].h) == 1 &&
      puzzle.exitY == blocks_[0].fixed && puzzle.exitX - 2 >= 0 &&
      puzzle.exitX - 2 <= blocks_[0].limit) {
    hasExit_ = true;
    exitPos_ = puzzle.exitX - 2;
  }
}

uint64_t SolverBoard::Occupancy(uint64_t state) const {
  uint64_t occupied = 0;
  for (int i = 0; i < blockCount(); ++i) occupied |= blocks_[i].Cells(Position(state, i));
  return occupied;
}

SolverStep SolverBoard::StepBetween(uint64_t from, uint64_t to) const {
  for (int i = 0; i < blockCount(); ++i) {
    if (Position(from, i) != Position(to, i)) {
      const Geometry& g = blocks_[i];
      const int p = Position(to, i);
      return g.horizontal ? SolverStep{i, p, g.fixed} : SolverStep{i, g.fixed, p};
    }
  }
  // Reached only when the two states are equal.
  return SolverStep{};
}

SolverPuzzle SolverBoard::PuzzleAt(uint64_t state) const {
  SolverPuzzle out = puzzle_;
  for (int i = 0; i < blockCount(); ++i) {
    const Geometry& g = blocks_[i];
    const int p = Position(state, i);
    out.blocks[i].x = g.horizontal ? p : g.fixed;
    out.blocks[i].y = g.horizontal ? g.fixed : p;
  }
  return out;
}

uint64_t SolverBoard::Encode(const SolverPuzzle& puzzle) const {
  uint64_t state = 0;
  for (int i = 0; i < blockCount() && i < static_cast<int>(puzzle.blocks.size()); ++i) {
    const int along = blocks_[i].horizontal ? puzzle.blocks[i].x : puzzle.blocks[i].y;
    // The mask keeps a position from spilling into the next block's bits.
    state |= uint64_t(along & 7) << blocks_[i].shift;
  }
  return state;
}

namespace {
// Slots come from the low bits of the hash. Unmixed, a table of 1024 would see only blocks 0 to 2
// and one bit of block 3, and states differing in later blocks would collide.
inline uint64_t Mix(uint64_t x) {
  x ^= x >> 31;
  x *= 0x7fb5d329728ea185ull;
  x ^= x >> 27;
  x *= 0x81dadef4bc2dd44dull;
  x ^= x >> 33;
  return x;
}
}  // namespace

void SolverStateTable::Clear() {
  if (keys_.empty()) {
    keys_.assign(1024, kEmpty);
    values_.assign(1024, 0);
  } else {
    // Old values can stay, since a value is read only after its key matches.
    std::fill(keys_.begin(), keys_.end(), kEmpty);
  }
  mask_ = keys_.size() - 1;
  size_ = 0;
}

void SolverStateTable::Grow() {
  std::vector<uint64_t> oldKeys = std::move(keys_);
  std::vector<uint32_t> oldValues = std::move(values_);
  // Doubling keeps the size a power of two, which `mask_` relies on.
  keys_.assign(oldKeys.size() * 2, kEmpty);
  values_.assign(oldKeys.size() * 2, 0);
  mask_ = keys_.size() - 1;
  for (size_t i = 0; i < oldKeys.size(); ++i) {
    if (oldKeys[i] == kEmpty) continue;
    size_t slot = Mix(oldKeys[i]) & mask_;
    while (keys_[slot] != kEmpty) slot = (slot + 1) & mask_;
    keys_[slot] = oldKeys[i];
    values_[slot] = oldValues[i];
  }
}

uint32_t SolverStateTable::FindOrInsert(uint64_t state, uint32_t index, bool* inserted) {
  if (keys_.empty()) Clear();
  // Keeps the table at most half full, so probing always meets an empty slot and ends. It runs
  // before the slot is computed because growing changes `mask_`.
  if ((size_ + 1) * 2 > keys_.size()) Grow();
  size_t slot = Mix(state) & mask_;
  while (true) {
    if (keys_[slot] == state) {
      *inserted = false;
      return values_[slot];
    }
    if (keys_[slot] == kEmpty) {
      keys_[slot] = state;
      values_[slot] = index;
      ++size_;
      *inserted = true;
      return index;
    }
    slot = (slot + 1) & mask_;
  }
}

}  // namespace Game_UnblockSlide
