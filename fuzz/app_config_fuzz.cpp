// Feeds arbitrary application configurations through what the program reads from one: the
// document, the application identity, every configured record, the colours and the ad
// sandbox settings. Nothing may crash or throw anything but a record error.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/native_ad_controller.h"
#include "config/ad_network_setting.h"
#include "config/game_block_puzzle_settings.h"
#include "config/game_brain_physics_settings.h"
#include "config/game_common_settings.h"
#include "config/game_settings.h"
#include "config/json_record.h"
#include "config/version_active_setting.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/services/app_info.h"
#include "platform/services/desktop/sandbox_ad_network.h"

namespace {

// Looks up a section's member and gives a null value when the section is absent, is not an object
// or lacks the name, so callers need one check. The reference points into `config` or at the
// static null, so `config` must outlive it.
const Json& Member(const Json& config, const char* section, const char* name) {
  static const Json absent;
  auto s = config.find(section);
  if (s == config.end() || !s->is_object()) return absent;
  auto m = s->find(name);
  return m == s->end() ? absent : *m;
}

// Converts one member to T and discards the result, as only the reading is under test. A
// JsonRecordError is an accepted answer to a malformed value; an exception of another type escapes
// and ends the run as a finding.
template <class T>
void Read(const Json& config, const char* section, const char* name) {
  const Json& value = Member(config, section, name);
  // An explicit null in the input is skipped just like a missing member.
  if (value.is_null()) return;
  try {
    (void)ReadJsonRecord<T>(value);
  } catch (const JsonRecordError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The final false turns parse exceptions off, so malformed text comes back as a discarded value.
  // Valid documents that are not objects, such as [1] or 7, also stop at the check below.
  auto config = Json::parse(reinterpret_cast<const char*>(data),
                            reinterpret_cast<const char*>(data) + size, nullptr, false);
  if (config.is_discarded() || !config.is_object()) return 0;
  Application::SetConfig(config);
  (void)AppInfo::Identifier();
  (void)AppInfo::Version();

  Read<std::string>(config, "RemoteServerSelf", "url");
  Read<int>(config, "RemoteServerSelf", "hoursInterval");
  Read<std::string>(config, "RemoteServerSelf", "code");
  Read<std::string>(config, "RemoteServerSelf", "codeiv");
  Read<bool>(config, "RemoteSettingsManager", "is_enable_game_block_puzzle");
  Read<std::string>(config, "RemoteSettingsManager", "GameVersion");
  Read<GameSettings>(config, "RemoteSettingsManager", "GameSettings");
  Read<GameCommonSettings>(config, "RemoteSettingsManager", "GameCommonSettings");
  Read<GameBlockPuzzleSettings>(config, "RemoteSettingsManager", "GameBlockPuzzleSettings");
  Read<GameBrainPhysicsSettings>(config, "RemoteSettingsManager", "GameBrainPhysicsSettings");
  Read<VersionActiveSetting>(config, "RemoteSettingsManager", "VersionActiveSetting");
  Read<AdNetworkSetting>(config, "RemoteSettingsManager", "AdNetworkSetting");
  Read<std::string>(config, "UpdateChecker", "updateCheckUrl");
  Read<AdNetworkSetting>(config, "AdManager", "Settings");
  Read<std::string>(config, "AdManager", "testDeviceId");
  Read<bool>(config, "AdSandbox", "demoKeys");
  for (const char* name : {"colorCodeTitle", "colorCodeBody"}) {
    const Json& value = Member(config, "NativeAdController", name);
    Color color;
    // The string goes in whether or not it is a colour code, and a refusal is as good as a colour.
    if (value.is_string()) (void)NativeAdController::ColorFromCode(value.get<std::string>(), color);
  }
  auto sandbox = config.find("AdSandbox");
  if (sandbox != config.end() && sandbox->is_object()) {
    SandboxAdSettings settings;
    settings.Apply(*sandbox, "AdSandbox");
    // Applied on top of the whole section, whatever each member's type: {"demoKeys": true} leads
    // to Apply(true, "AdSandbox.demoKeys"), so Apply must cope with values that are not objects.
    for (const auto& [name, own] : sandbox->items()) settings.Apply(own, "AdSandbox." + name);
  }
  return 0;
}
