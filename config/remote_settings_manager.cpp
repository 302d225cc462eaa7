/*
 * Turns each delivered document into settings records and then announces them on the event bus.
 * Awake subscribes to the source and starts the fetch; a success runs OnFetchDone, which calls
 * LoadConfig and triggers OnRemoteConfigLoaded last, so its listeners see the new records.
 * HandleVersionActive works on the records just loaded and uses a preference to remember the
 * native hand-over.
 */
#include "config/remote_settings_manager.h"

#include "config/random_choice.h"
#include "core/event_manager.h"
#include "core/pref_keys.h"
#include "core/shared_events.h"
#include "platform/engine/log.h"
#include "platform/services/app_info.h"
#include "platform/services/java_bridge.h"
#include "platform/storage/player_prefs.h"

namespace {

// Parsing and reading finish before the assignment, so a text that makes either throw leaves
// `target` as it was.
template <class T>
void ParseAuthoringText(const std::string& text, T& target) {
  try {
    target = ReadJsonRecord<T>(Json::parse(text));
  } catch (const std::exception& e) {
    QorLog::E(RemoteSettingsManager::TAG,
              std::string("Get setting fail with error: \n") + e.what());
  }
}
}  // namespace

void RemoteSettingsManager::Awake() {
  if (!InitSingleTon()) return;
  // The engine's frame rate is fixed at 60 per second already.
  if (!remoteServer) return;
  // The source keeps the listener, so it holds a handle that is checked at each call instead of a
  // bare `this`.
  Handle<RemoteSettingsManager> self(this);
  // Subscribed before Fetch, which may raise the result within the call when it uses the cache.
  remoteServer->OnFetchDone.push_back([self](bool isSuccess) {
    if (RemoteSettingsManager* manager = self.get()) manager->OnFetchDone(isSuccess);
  });
  remoteServer->Fetch();
}

void RemoteSettingsManager::OnFetchDone(bool isSuccess) {
  // On failure the present records stay in force and no event is sent.
  if (!isSuccess) return;
  LoadConfig();
  EventManager::Instance()->TriggerEvent(OnRemoteConfigLoaded{});
}

void RemoteSettingsManager::LoadConfig() {
  GetJsonSetting("GameVersion", GameVersion);
  GetJsonSetting("GameSettings", GameSettings);
  GetJsonSetting("GameBlockPuzzleSettings", GameBlockPuzzleSettings);
  GetJsonSetting("GameBrainPhysicsSettings", GameBrainPhysicsSettings);
  GetJsonSetting("GameCommonSettings", GameCommonSettings);
  GetJsonSetting("VersionActiveSetting", VersionActiveSetting);
  GetJsonSetting("AdNetworkSetting", AdNetworkSetting);
  // Runs last: it reads VersionActiveSetting and overwrites a field of GameCommonSettings, which
  // loading that record afterwards would undo.
  HandleVersionActive();
}

int RemoteSettingsManager::GetRandomBonusCoin() const {
  return RandomChoiceOr(GameSettings.BonusCoinRange, 0);
}

void RemoteSettingsManager::HandleVersionActive() {
  const std::string& version = VersionActiveSetting.version;
  if (version.empty() || version != AppInfo::Version()) {
    Log::Info("Zel-Version active fail different version!");
    return;
  }
  // Set ahead of the preference check, so the flag follows every document that names this version,
  // while the hand-over below happens once.
  GameCommonSettings.is_disable_for_release = VersionActiveSetting.is_disable_all;
  if (PlayerPrefs::HasKey(PrefKeys::kVerionActived)) {
    Log::Info("Zel-Version actived before!");
    return;
  }
  // Returns without setting the preference, so a later document with a positive time can still be
  // handed over.
  if (VersionActiveSetting.bonus_active_time <= 0) {
    Log::Info("Zel-Not need to wait!");
    return;
  }
  std::string error = JavaBridge::HandToNativeHelper("Zel-Version active fail: ", "SetActiveTime",
                                                     {VersionActiveSetting.bonus_active_time});
  if (!error.empty()) {
    Log::Error(error);
    return;
  }
  // Marked only after a hand-over without error; a failed one is tried again with the next
  // document.
  PlayerPrefs::SetInt(PrefKeys::kVerionActived, 1);
  Log::Info("Zel-Version active Success!");
}

void RemoteSettingsManager::CacheGameSetting() {
  ParseAuthoringText(gameSettingsText, GameSettings);
  ParseAuthoringText(brainSettingText, GameBrainPhysicsSettings);
  ParseAuthoringText(blockPuzzleSettingText, GameBlockPuzzleSettings);
}
