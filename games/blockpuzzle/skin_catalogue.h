#pragma once
// The shipped skin catalogue (assets/blockpuzzle/skins.json) as shop data, faces drawn.

#include <optional>
#include <string>

#include "games/blockpuzzle/block_face_shop_manager.h"

namespace SGameBlockPuzzle {

class SkinCatalogue {
 public:
  static constexpr const char* kFile = "blockpuzzle/skins.json";
  // The shipped catalogue; a missing or broken file is logged and gives one free skin.
  static BlockFaceDataGroup Load();
  static std::optional<BlockFaceDataGroup> Parse(const std::string& text, std::string* error);
};

}  // namespace SGameBlockPuzzle
