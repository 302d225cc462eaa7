#pragma once
// A parsed unblock level: its blocks and its hint solution.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace Game_UnblockSlide {

// One entry of the level's "b" list. x, y and pType are not filled by the parser.
struct Piece {
  int x = 0;
  int y = 0;
  int pType = 0;
  int _w = 0;
  int _h = 0;
  int _x = 0;
  int _y = 0;
};

// One step of the hint: block `blockIndex` goes to (column, row) = gridPosition.
struct Hint {
  int blockIndex = 0;
  Vec2 gridPosition;
};

class LevelEntity {
 public:
  int minMoves = 0;  // not filled by the parser
  std::vector<Piece> pieces;
  std::vector<Hint> hints;

  // The blocks of "b" and the steps of "c". A malformed hint text gives no steps at all, so
  // a half-read solution is never shown; the level still plays.
  static LevelEntity Parse(const nlohmann::json& level);
  // The steps of a hint text "i,x,y;i,x,y"; empty pieces are skipped. False (and no steps)
  // when any other piece does not start with three integers.
  static bool ParseHints(const std::string& text, std::vector<Hint>* hints);

  // Board sizes the board view can show.
  static constexpr int kMinSide = 3;
  static constexpr int kMaxSide = 10;
  // What makes this level unplayable on a width x height board, or empty when nothing does:
  // a size outside kMinSide..kMaxSide, no key block first, a block outside the board or on
  // another, a hint step naming no block.
  std::string Fault(int width, int height) const;

  // The block kind: 1 key block (2x1 at index 0), 2 horizontal 2x1 (and any unknown size),
  // 3 vertical 1x2, 4 horizontal 3x1, 5 vertical 1x3.
  static int KindOf(int index, int w, int h);
  // Kinds 3 and 5 slide along rows; all others along columns.
  static bool IsVertical(int kind) { return kind == 3 || kind == 5; }
};

// A member as an int: 0 when missing or not a number.
int JsonInt(const nlohmann::json& object, const char* key);
// A member as a float: 0 when missing or not a number.
float JsonFloat(const nlohmann::json& object, const char* key);

}  // namespace Game_UnblockSlide
