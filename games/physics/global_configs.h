#pragma once
// Names and numbers of the physics game's storage: the progress file and its settings keys.

#include <string>

#include "platform/engine/application.h"

namespace GameBrainPhysics {

class BrainPhysics_GlobalConfigs {
 public:
  // The data folder is known only at run time, hence a function.
  static std::string GameDataSavePath() { return Application::persistentDataPath() + "/"; }
  static constexpr const char* GameDataSaveName = "GameData.dat";

  static constexpr const char* LEVEL_STAGE_SAVE_KEY = "LEVEL_STAGE_SAVE_KEY";
  static constexpr const char* REVIEW_STATE_SAVE_KEY = "REVIEW_STATE_SAVE_KEY";
  static constexpr const char* SOUND_STATE_SAVE_KEY = "IS_SOUND_ON";

  // Share of the stars of all earlier pages that opens a page.
  static constexpr float RequireStarPercentage = 0.7f;
};

}  // namespace GameBrainPhysics
