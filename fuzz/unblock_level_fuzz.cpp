// Feeds arbitrary level lines to the unblock parser. A line it accepts must fit the board
// limits and build its cells on a board of that size; hint texts parse on their own too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/unblock/block_out_data.h"
#include "games/unblock/level_entity.h"

using Game_UnblockSlide::BlockOutData;
using Game_UnblockSlide::Hint;
using Game_UnblockSlide::LevelEntity;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<Hint> hints;
  if (!LevelEntity::ParseHints(text, &hints) && !hints.empty()) __builtin_trap();

  const nlohmann::json level = nlohmann::json::parse(text, nullptr, false);
  const LevelEntity entity = LevelEntity::Parse(level);
  const int width = Game_UnblockSlide::JsonInt(level, "w");
  const int height = Game_UnblockSlide::JsonInt(level, "h");
  if (!entity.Fault(width, height).empty()) return 0;
  if (width < LevelEntity::kMinSide || width > LevelEntity::kMaxSide ||
      height < LevelEntity::kMinSide || height > LevelEntity::kMaxSide) {
    __builtin_trap();
  }
  // Built as the board builds it: every block lands on free cells inside the board.
  BlockOutData grid;
  grid.resetBlocks(width, height);
  for (size_t i = 0; i < entity.pieces.size(); ++i) {
    const auto& p = entity.pieces[i];
    const int kind = LevelEntity::KindOf(static_cast<int>(i), p._w, p._h);
    const bool vertical = LevelEntity::IsVertical(kind);
    for (int k = 0; k < BlockOutData::LengthOf(kind); ++k) {
      if (!grid.IsFree(vertical ? p._x : p._x + k, vertical ? p._y + k : p._y)) __builtin_trap();
    }
    grid.setBlockState(kind, p._x, p._y, 1);
  }
  for (const Hint& h : entity.hints) {
    if (h.blockIndex < 0 || h.blockIndex >= static_cast<int>(entity.pieces.size())) {
      __builtin_trap();
    }
  }
  return 0;
}
