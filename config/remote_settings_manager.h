#pragma once
// Holds the settings records. They start with the application's configured values and are
// replaced whole by each document the configuration source delivers, so readers take the
// current record at each use.

#include <string>

#include "config/ad_network_setting.h"
#include "config/game_block_puzzle_settings.h"
#include "config/game_brain_physics_settings.h"
#include "config/game_common_settings.h"
#include "config/game_settings.h"
#include "config/json_record.h"
#include "config/remote_server_base.h"
#include "config/version_active_setting.h"
#include "core/qor_log.h"
#include "core/singleton.h"

class RemoteSettingsManager : public SingletonDontDestroyMono<RemoteSettingsManager> {
 public:
  static constexpr const char* TAG = "REMOTE CONFIG";

  Handle<RemoteServerBase> remoteServer;
  std::string GameVersion;
  ::GameCommonSettings GameCommonSettings;
  ::GameSettings GameSettings;
  ::GameBlockPuzzleSettings GameBlockPuzzleSettings;
  ::GameBrainPhysicsSettings GameBrainPhysicsSettings;
  // Not remote: false hides the hub's entry to the block puzzle.
  bool is_enable_game_block_puzzle = true;
  ::VersionActiveSetting VersionActiveSetting;
  ::AdNetworkSetting AdNetworkSetting;
  // Authoring texts read by CacheGameSetting.
  std::string gameSettingsText;
  std::string brainSettingText;
  std::string blockPuzzleSettingText;

  void LoadConfig();
  // Reads one key of the source's document into `target`; on any failure logs it and leaves
  // `target` as it was.
  template <class T>
  void GetJsonSetting(const std::string& key, T& target);
  // A uniformly chosen element of BonusCoinRange; 0 (no bonus) when the list is absent or empty.
  int GetRandomBonusCoin() const;
  // Switches ads for the version the document names, and hands its activation time to the
  // native side once per installation.
  void HandleVersionActive();
  // Authoring: parses the three settings texts into their records.
  void CacheGameSetting();

 protected:
  void Awake() override;

 private:
  void OnFetchDone(bool isSuccess);
};

template <class T>
void RemoteSettingsManager::GetJsonSetting(const std::string& key, T& target) {
  if (!remoteServer || !remoteServer->HasKey(key)) {
    QorLog::E(TAG, "Key not found: " + key);
    return;
  }
  std::string text = remoteServer->GetData(key);
  if (text.empty()) {
    QorLog::E(TAG, "Value of key is null: " + key);
    return;
  }
  try {
    Json value = Json::parse(text);
    if (value.is_null()) {
      QorLog::E(TAG, "Data of key is null: " + key);
      return;
    }
    target = ReadJsonRecord<T>(value);
  } catch (const std::exception& e) {
    QorLog::E(TAG, std::string("Get setting fail with error: \n") + e.what());
    return;
  }
  QorLog::D(TAG, "Get setting successful: " + key);
}
