#include "config/remote_config_services.h"

#include <memory>

#include "config/popup_update_notice.h"
#include "config/remote_server_self.h"
#include "config/remote_settings_manager.h"
#include "config/update_checker.h"
#include "core/qor_log.h"
#include "platform/engine/application.h"
#include "platform/engine/scene.h"

namespace {

const Json& Section(const char* name) {
  static const Json empty = Json::object();
  const Json& config = Application::Config();
  auto it = config.find(name);
  return it != config.end() && it->is_object() ? *it : empty;
}

// Sets `target` from a member of the configuration; a missing member keeps the code value,
// an unusable one is logged (by name only: some members are secrets) and keeps it too.
template <class T>
void ReadMember(const char* tag, const char* section, const char* name, T& target) {
  const Json& values = Section(section);
  auto it = values.find(name);
  if (it == values.end()) return;
  try {
    target = ReadJsonRecord<T>(*it);
  } catch (const std::exception&) {
    QorLog::E(tag, std::string("Unusable configuration value ") + section + "." + name);
  }
}

// Authoring texts may be given as a JSON object or as its text.
void ReadText(const char* section, const char* name, std::string& target) {
  const Json& values = Section(section);
  auto it = values.find(name);
  if (it == values.end()) return;
  target = it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void AddRemoteConfigServices(Scene& scene) {
  constexpr const char* kServer = "RemoteServerSelf";
  constexpr const char* kSettings = "RemoteSettingsManager";
  const char* tag = RemoteServerSelf::TAG;

  std::unique_ptr<GameObject> object = GameObject::New("RemoteSettingsManager");
  auto* server = object->AddComponent<RemoteServerSelf>();
  ReadMember(tag, kServer, "url", server->url);
  ReadMember(tag, kServer, "hoursInterval", server->hoursInterval);
  ReadMember(tag, kServer, "code", server->code);
  ReadMember(tag, kServer, "codeiv", server->codeiv);

  auto* manager = object->AddComponent<RemoteSettingsManager>();
  manager->remoteServer = server;
  tag = RemoteSettingsManager::TAG;
  ReadMember(tag, kSettings, "is_enable_game_block_puzzle", manager->is_enable_game_block_puzzle);
  ReadMember(tag, kSettings, "GameVersion", manager->GameVersion);
  ReadMember(tag, kSettings, "GameSettings", manager->GameSettings);
  ReadMember(tag, kSettings, "GameCommonSettings", manager->GameCommonSettings);
  ReadMember(tag, kSettings, "GameBlockPuzzleSettings", manager->GameBlockPuzzleSettings);
  ReadMember(tag, kSettings, "GameBrainPhysicsSettings", manager->GameBrainPhysicsSettings);
  ReadMember(tag, kSettings, "VersionActiveSetting", manager->VersionActiveSetting);
  ReadMember(tag, kSettings, "AdNetworkSetting", manager->AdNetworkSetting);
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
  ReadMember(kChecker, kChecker, "updateCheckUrl", checker->updateCheckUrl);
  scene.Add(std::move(object));
}
