/*
 * Reads and writes the two cached values directly in PlayerPrefs. The text and its time are stored
 * by separate calls, and neither save touches the other value.
 */
#include "core/module_player_pref_manager.h"

#include "core/qor_utilities.h"
#include "platform/storage/player_prefs.h"

void ModulePlayerPrefManager::SaveRemoteConfigData(std::string_view data) {
  PlayerPrefs::SetString(remote_cofig_key, data);
}

std::string ModulePlayerPrefManager::GetRemoteConfigData() const {
  return PlayerPrefs::GetString(remote_cofig_key, "");
}

void ModulePlayerPrefManager::SaveRemoteConfigLastTime() {
  PlayerPrefs::SetInt(remote_config_last_time_key, QorUtilities::Instance()->GetCurrentTimeStamp());
}

int ModulePlayerPrefManager::GetRemoteConfigLastTime() const {
  return PlayerPrefs::GetInt(remote_config_last_time_key, 0);
}
