#pragma once
// A (row, column) on the board or inside a piece: row 0 is the top, column 0 the left; -1 on
// either axis means off the board on that side.

#include <cstdint>

namespace SGameBlockPuzzle {

struct BoardPosition {
  int32_t row = 0;
  int32_t column = 0;
  bool operator==(const BoardPosition&) const = default;
};

}  // namespace SGameBlockPuzzle
