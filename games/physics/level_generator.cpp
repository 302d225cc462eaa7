/*
 * Lists the JSON level files in a fixed order and turns the one at a requested position into live
 * objects under a single root.
 */
#include "games/physics/level_generator.h"

#include <algorithm>
#include <filesystem>

#include "games/physics/level_template.h"
#include "platform/assets/asset_locator.h"
#include "platform/engine/log.h"

namespace GameBrainPhysics {

std::vector<std::string> ShippedLevelFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  std::filesystem::path folder = AssetLocator::Path("levels/physics");
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path().string());
    }
  }
  if (ec) Log::Error("Physics level folder unreadable: " + folder.string());
  // Directory iteration has no guaranteed order, so sorting is what fixes the level numbers. Names
  // compare character by character: "10.json" comes before "2.json", so numbered names need
  // leading zeros.
  std::sort(files.begin(), files.end());
  return files;
}

// A bad number and an unreadable file both fall through to the logging at the end, with the cause
// in `error`.
GameObject* BrainPhysics_LevelGenerator::LoadLevel(int levelNumber) {
  std::string error;
  if (levelNumber < 0 || levelNumber >= static_cast<int>(levelTemplates.size())) {
    error = "no level at this position of the catalogue";
  } else if (auto level = ReadLevelTemplate(levelTemplates[levelNumber], &error)) {
    GameObject* live = InstantiateLevel(*level);
    live->transform().SetPosition({boardTransform.x, boardTransform.y, -1});
    return live;
  }
  Log::Error("Load level fail: " + std::to_string(levelNumber));
  Log::Error("Exception: " + error);
  return nullptr;
}

}  // namespace GameBrainPhysics
