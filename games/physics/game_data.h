#pragma once
// The physics game's progress record, as stored in "GameData.dat": one item per level and one
// page record per stage page, positions matching level numbers and page indices.

#include <optional>
#include <string>
#include <vector>

#include "games/physics/level_item.h"
#include "games/physics/level_page.h"
#include "platform/storage/nrbf_value.h"

namespace GameBrainPhysics {

class GameData {
 public:
  // The library our files name for the three record classes; files from elsewhere may name
  // another, which loading accepts.
  static constexpr const char* kLibraryName =
      "PuzzleTrio, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  std::vector<LevelItem> levelItems;
  std::vector<LevelPage> levelPages;

  // Sum of the stored stars; saturates instead of overflowing on odd files.
  int TotalStars() const;

  // The object graph that the binary formatter writes for this record, its classes in
  // `library`.
  NrbfValue ToNrbf(const std::string& library = kLibraryName) const;
  // The record held by a decoded graph, or none with an error text when the graph's root is
  // not a GameData of the expected shape.
  static std::optional<GameData> FromNrbf(const NrbfValue& graph, std::string* error);
};

}  // namespace GameBrainPhysics
