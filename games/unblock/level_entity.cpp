/*
 * Turns a level's JSON into pieces and hint steps, and tells whether they fit a given board. Parse
 * is lenient: a missing or wrong member becomes 0 and nothing is reported. Fault is the strict
 * half and needs the board size, which Parse does not know, so a parsed level is known to be
 * playable only after Fault has returned empty text.
 */
#include "games/unblock/level_entity.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "games/unblock/block_out_data.h"

namespace Game_UnblockSlide {

namespace {

// An integer with optional surrounding blanks and sign, as level files write them.
bool ParseInt(std::string_view text, int* out) {
  // The cast matters because isspace is undefined for negative char values.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  // from_chars takes a minus sign but no plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int JsonInt(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return 0;
  if (it->is_number_integer()) {
    const auto value = it->get<long long>();
    if (value > INT32_MAX || value < INT32_MIN) return 0;
    return static_cast<int>(value);
  }
  const double value = it->get<double>();
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined. Fractions are cut towards zero, so 2.9 becomes 2.
  if (!(value > INT32_MIN && value < INT32_MAX)) return 0;
  return static_cast<int>(value);
}

float JsonFloat(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return 0;
  return it->get<float>();
}

int LevelEntity::KindOf(int index, int w, int h) {
  if (w == 2 && h == 1) return index == 0 ? 1 : 2;
  if (w == 1 && h == 2) return 3;
  if (w == 3 && h == 1) return 4;
  if (w == 1 && h == 3) return 5;
  return 2;
}

bool LevelEntity::ParseHints(const std::string& text, std::vector<Hint>* hints) {
  hints->clear();
  std::string_view rest(text);
  while (true) {
    const size_t end = rest.find(';');
    // Without a further ';' end is npos and substr takes all that is left, so the last step needs
    // no separator. "0,4,2;3,1,0" gives block 0 to column 4, row 2, then block 3 to column 1, row
    // 0.
    std::string_view piece = rest.substr(0, end);
    if (!piece.empty()) {
      int values[3] = {0, 0, 0};
      for (int k = 0; k < 3; ++k) {
        const size_t comma = piece.find(',');
        if (!ParseInt(piece.substr(0, comma), &values[k])) {
          hints->clear();
          return false;
        }
        piece = comma == std::string_view::npos ? std::string_view() : piece.substr(comma + 1);
        // Running out of commas before the third number is an error: "1,2" stops here at k = 1.
        // Text after the third number is ignored, so "1,2,3,9" reads as 1,2,3.
        if (comma == std::string_view::npos && k < 2) {
          hints->clear();
          return false;
        }
      }
      hints->push_back(
          Hint{values[0], Vec2{static_cast<float>(values[1]), static_cast<float>(values[2])}});
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return true;
}

std::string LevelEntity::Fault(int width, int height) const {
  const auto number = [](int n) { return std::to_string(n); };
  if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) {
    return "has a board of " + number(width) + "x" + number(height) + " (sides " +
           number(kMinSide) + " to " + number(kMaxSide) + ")";
  }
  // The empty test must come first, as pieces[0] does not exist otherwise.
  if (pieces.empty() || KindOf(0, pieces[0]._w, pieces[0]._h) != 1) {
    return "has no key block (a 2x1 block first)";
  }
  // One entry per cell, row by row, holding the index of the block on it or -1 when free. On a
  // board 6 wide, column 4 of row 2 is entry 16. The side check above keeps the product at 100 or
  // less.
  std::vector<int> owner(static_cast<size_t>(width * height), -1);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const int kind = KindOf(static_cast<int>(i), p._w, p._h);
    const bool vertical = IsVertical(kind);
    for (int k = 0; k < BlockOutData::LengthOf(kind); ++k) {
      // 64 bits: a hostile coordinate near the int limit must not wrap into the board
      const int64_t x = int64_t{p._x} + (vertical ? 0 : k);
      const int64_t y = int64_t{p._y} + (vertical ? k : 0);
      if (x < 0 || y < 0 || x >= width || y >= height) {
        return "has block " + number(static_cast<int>(i)) + " outside the board";
      }
      // A reference, so the assignment below claims the cell for this block. The bounds test has
      // to precede it, or the index could leave the vector.
      int& cell = owner[static_cast<size_t>(y * width + x)];
      if (cell >= 0) {
        return "has block " + number(static_cast<int>(i)) + " on block " + number(cell);
      }
      cell = static_cast<int>(i);
    }
  }
  for (size_t s = 0; s < hints.size(); ++s) {
    const int block = hints[s].blockIndex;
    if (block < 0 || block >= static_cast<int>(pieces.size())) {
      // Steps are counted from 1 in the message, blocks from 0.
      return "has hint step " + number(static_cast<int>(s) + 1) + " naming no block (" +
             number(block) + ")";
    }
  }
  return {};
}

LevelEntity LevelEntity::Parse(const nlohmann::json& level) {
  LevelEntity entity;
  if (!level.is_object()) return entity;
  auto blocks = level.find("b");
  if (blocks != level.end() && blocks->is_array()) {
    for (const auto& entry : *blocks) {
      Piece piece;
      // An entry that is not an object still adds a piece of zeros. Dropping it would shift the
      // later blocks away from the indices that the hints use.
      piece._w = JsonInt(entry, "w");
      piece._h = JsonInt(entry, "h");
      piece._x = JsonInt(entry, "x");
      piece._y = JsonInt(entry, "y");
      entity.pieces.push_back(piece);
    }
  }
  auto hint = level.find("c");
  if (hint != level.end() && hint->is_string()) {
    // The result can be ignored because ParseHints leaves the list empty when it fails.
    ParseHints(hint->get<std::string>(), &entity.hints);
  }
  return entity;
}

}  // namespace Game_UnblockSlide
