/*
 * Keeps the board's occupancy grid and answers how far a block can slide. A block is named by its
 * kind and its lowest cell, from which it extends to the right or upward. The grid is empty until
 * resetBlocks runs, and until then no cell counts as free. A drag clears the block's cells, asks
 * getleft and getright for its range, and marks the cells where it lands.
 */
#include "games/unblock/block_out_data.h"

#include <memory>

#include "games/unblock/game_data.h"
#include "games/unblock/level_entity.h"

namespace Game_UnblockSlide {

BlockOutData* BlockOutData::getInstance() {
  static std::unique_ptr<BlockOutData> instance;
  if (!instance) {
    instance = std::make_unique<BlockOutData>();
    Instance = instance.get();
  }
  return instance.get();
}

int BlockOutData::LengthOf(int kind) {
  if (kind >= 1 && kind <= 3) return 2;
  if (kind == 4 || kind == 5) return 3;
  return 1;
}

void BlockOutData::resetBlocks() {
  GameData* data = GameData::getInstance();
  resetBlocks(data->blockSizex, data->blockSizey);
}

void BlockOutData::resetBlocks(int width, int height) {
  // A negative size would turn into a huge unsigned count in assign.
  width = width > 0 ? width : 0;
  height = height > 0 ? height : 0;
  blockState.assign(width, std::vector<int>(height, 0));
}

bool BlockOutData::IsFree(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
  return blockState[x][y] == 0;
}

void BlockOutData::setBlockState(int kind, int x, int y, int value) {
  const int length = (kind >= 1 && kind <= 5) ? LengthOf(kind) : 1;
  const bool vertical = LevelEntity::IsVertical(kind);
  for (int k = 0; k < length; ++k) {
    const int cx = vertical ? x : x + k;
    const int cy = vertical ? y + k : y;
    if (cx < 0 || cy < 0 || cx >= width() || cy >= height()) continue;
    blockState[cx][cy] = value;
  }
}

// Tests just the cells before the block, so its own cells may still be marked.
int BlockOutData::getleft(int kind, int x, int y) const {
  if (kind < 1 || kind > 5) return 0;
  if (LevelEntity::IsVertical(kind)) {
    int row = y;
    while (row - 1 >= 0 && IsFree(x, row - 1)) --row;
    return row;
  }
  int column = x;
  while (column - 1 >= 0 && IsFree(column - 1, y)) --column;
  return column;
}

// The result is the block's lowest cell, not its far end. On 6 columns, a block of length 2 at 1
// with cell 5 taken moves to 3 and covers 3 and 4.
int BlockOutData::getright(int kind, int x, int y) const {
  if (kind < 1 || kind > 5) return 0;
  const int length = LengthOf(kind);
  if (LevelEntity::IsVertical(kind)) {
    int row = y;
    while (row + 1 <= height() - length && IsFree(x, row + length)) ++row;
    return row;
  }
  int column = x;
  while (column + 1 <= width() - length && IsFree(column + length, y)) ++column;
  return column;
}

}  // namespace Game_UnblockSlide
