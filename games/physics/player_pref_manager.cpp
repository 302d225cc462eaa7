/*
 * Keeps the physics game's progress flags in PlayerPrefs, with nothing cached, so each getter
 * reads the store again. Yes/no flags are integers where only 1 means yes and a missing key reads
 * as no. The list of owned balls is one JSON text.
 */
#include "games/physics/player_pref_manager.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/storage/player_prefs.h"

namespace GameBrainPhysics {

int BrainPhysics_PlayerPrefManager::GetPlayTimes() {
  return PlayerPrefs::GetInt(PLAY_TIMES, 0);
}

void BrainPhysics_PlayerPrefManager::IncreasePlayTimes() {
  PlayerPrefs::SetInt(PLAY_TIMES, GetPlayTimes() + 1);
}

std::vector<std::string> BrainPhysics_PlayerPrefManager::GetBallBoughtData() {
  std::string text = PlayerPrefs::GetString(BALLS_BOUGHT_DATA, "");
  if (text.empty()) return {};
  // Parsing with exceptions off turns broken text into a discarded value, which is not an array
  // and so takes the error path below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  std::vector<std::string> balls;
  if (!j.is_array()) {
    Log::Error("Owned balls unreadable, read as none: " + text);
    return balls;
  }
  for (const auto& entry : j) {
    // Other entries are dropped one by one: ["a", 3, "b"] reads as a and b.
    if (entry.is_string()) balls.push_back(entry.get<std::string>());
  }
  return balls;
}

// Replaces the whole stored list, so the caller must pass the balls already owned along with the
// new one.
void BrainPhysics_PlayerPrefManager::AddNewBoughtBall(const std::vector<std::string>& balls) {
  PlayerPrefs::SetString(BALLS_BOUGHT_DATA, nlohmann::json(balls).dump());
}

std::string BrainPhysics_PlayerPrefManager::GetCurrentBallUse() {
  return PlayerPrefs::GetString(BALL_CURRENT_USE, "");
}

void BrainPhysics_PlayerPrefManager::SetCurrentBallUse(const std::string& key) {
  PlayerPrefs::SetString(BALL_CURRENT_USE, key);
}

bool BrainPhysics_PlayerPrefManager::IsGuidedShop() {
  return PlayerPrefs::GetInt(IS_GUIDED_SHOP, 0) == 1;
}

void BrainPhysics_PlayerPrefManager::SetGuidedShop() {
  PlayerPrefs::SetInt(IS_GUIDED_SHOP, 1);
}

// The type's name is itself the storage key, so renaming a type forgets that it was explained.
bool BrainPhysics_PlayerPrefManager::IsMissionGuided(MissionType type) {
  return PlayerPrefs::GetInt(MissionTypeName(type), 0) == 1;
}

void BrainPhysics_PlayerPrefManager::SetGuidedMission(MissionType type) {
  PlayerPrefs::SetInt(MissionTypeName(type), 1);
}

}  // namespace GameBrainPhysics
