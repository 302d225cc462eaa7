#pragma once
// The physics game's stored flags: play count, owned and selected balls, the shop guide and
// which mission types were explained.

#include <string>
#include <vector>

#include "core/pref_keys.h"
#include "games/physics/mission_type.h"

namespace GameBrainPhysics {

class BrainPhysics_PlayerPrefManager {
 public:
  static constexpr const char* PLAY_TIMES = PrefKeys::kPlayTimes;
  static constexpr const char* BALLS_BOUGHT_DATA = PrefKeys::kBallsBoughtData;
  static constexpr const char* BALL_CURRENT_USE = PrefKeys::kBallCurrentUse;
  static constexpr const char* IS_GUIDED_SHOP = PrefKeys::kIsGuidedShop;

  static int GetPlayTimes();
  static void IncreasePlayTimes();
  // A stored text that is not a JSON list of strings reads as no balls (logged).
  static std::vector<std::string> GetBallBoughtData();
  static void AddNewBoughtBall(const std::vector<std::string>& balls);
  static std::string GetCurrentBallUse();
  static void SetCurrentBallUse(const std::string& key);
  static bool IsGuidedShop();
  static void SetGuidedShop();
  static bool IsMissionGuided(MissionType type);
  static void SetGuidedMission(MissionType type);
};

}  // namespace GameBrainPhysics
