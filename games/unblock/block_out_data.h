#pragma once
// Which cells of the unblock board are taken, and how far a block can slide.

#include <vector>

namespace Game_UnblockSlide {

class BlockOutData {
 public:
  // Created on first use and kept in Instance.
  static BlockOutData* getInstance();
  static inline BlockOutData* Instance = nullptr;

  float frameW = 0;  // board frame size in the frame's local units (only the width is used)
  float frameH = 0;
  std::vector<std::vector<int>> blockState;  // [column][row]: 1 taken, 0 free

  // A new all-free grid of the current level's size.
  void resetBlocks();
  void resetBlocks(int width, int height);
  // Writes `value` into every cell the block of `kind` at (x, y) covers; cells off the board
  // are skipped.
  void setBlockState(int kind, int x, int y, int value);
  // Lowest and highest reachable position along the block's axis (column for horizontal
  // kinds, row for vertical ones); 0 for unknown kinds.
  int getleft(int kind, int x, int y) const;
  int getright(int kind, int x, int y) const;

  bool IsFree(int x, int y) const;
  int width() const { return static_cast<int>(blockState.size()); }
  int height() const { return blockState.empty() ? 0 : static_cast<int>(blockState[0].size()); }

  // Cells along the axis of a block kind (2 or 3), 1 for unknown kinds.
  static int LengthOf(int kind);
};

}  // namespace Game_UnblockSlide
