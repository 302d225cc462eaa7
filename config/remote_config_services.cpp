/*
 * Builds the objects that carry the remote configuration and the update check, filling their
 * fields from the application configuration before each object goes to the scene. The settings
 * manager and its source share one object; the manager holds a handle to the source and starts the
 * fetch from its own Awake. The records read here serve until a document arrives, and stay for a
 * key that the document lacks or that cannot be read.
 */
#include "config/remote_config_services.h"

#include <memory>

#include "config/json_record.h"
#include "config/popup_update_notice.h"
#include "config/remote_server_self.h"
#include "config/remote_settings_manager.h"
#include "config/update_checker.h"
#include "platform/engine/app_config.h"
#include "platform/engine/scene.h"

namespace {

// Authoring texts may be given as a JSON object or as its text.
void ReadText(const char* section, const char* name, std::string& target) {
  // A string is taken as it is and any other value is dumped, so an object {"a":1} and a string
  // holding that text both end up as text Json::parse can read.
  app_config::ReadMember(app_config::Section(section), section, name, target,
                         [](const Json& value) {
                           return value.is_string() ? value.get<std::string>() : value.dump();
                         });
}

}  // namespace

void AddRemoteConfigServices(Scene& scene) {
  constexpr const char* kServer = "RemoteServerSelf";
  constexpr const char* kSettings = "RemoteSettingsManager";

  std::unique_ptr<GameObject> object = GameObject::New("RemoteSettingsManager");
  auto* server = object->AddComponent<RemoteServerSelf>();
  ReadConfigMember(kServer, "url", server->url);
  ReadConfigMember(kServer, "hoursInterval", server->hoursInterval);
  ReadConfigMember(kServer, "code", server->code);
  ReadConfigMember(kServer, "codeiv", server->codeiv);

  auto* manager = object->AddComponent<RemoteSettingsManager>();
  // The manager's Awake returns without subscribing or fetching when this handle is empty, so it
  // has to be set before Awake runs.
  manager->remoteServer = server;
  ReadConfigMember(kSettings, "is_enable_game_block_puzzle", manager->is_enable_game_block_puzzle);
  ReadConfigMember(kSettings, "GameVersion", manager->GameVersion);
  ReadConfigMember(kSettings, "GameSettings", manager->GameSettings);
  ReadConfigMember(kSettings, "GameCommonSettings", manager->GameCommonSettings);
  ReadConfigMember(kSettings, "GameBlockPuzzleSettings", manager->GameBlockPuzzleSettings);
  ReadConfigMember(kSettings, "GameBrainPhysicsSettings", manager->GameBrainPhysicsSettings);
  ReadConfigMember(kSettings, "VersionActiveSetting", manager->VersionActiveSetting);
  ReadConfigMember(kSettings, "AdNetworkSetting", manager->AdNetworkSetting);
  // The three texts are only stored here; they reach the records when CacheGameSetting parses
  // them.
  ReadText(kSettings, "gameSettingsText", manager->gameSettingsText);
  ReadText(kSettings, "brainSettingText", manager->brainSettingText);
  ReadText(kSettings, "blockPuzzleSettingText", manager->blockPuzzleSettingText);

  scene.Add(std::move(object));
}

void AddUpdateChecker(Scene& scene) {
  constexpr const char* kChecker = "UpdateChecker";
  // the scene lists this template in its menu manager, so the notice can open there
  PopupUpdateNotice::RegisterTemplate();
  std::unique_ptr<GameObject> object = GameObject::New(kChecker);
  auto* checker = object->AddComponent<UpdateChecker>();
  // With an empty address the checker ends before it makes a request.
  ReadConfigMember(kChecker, "updateCheckUrl", checker->updateCheckUrl);
  scene.Add(std::move(object));
}
