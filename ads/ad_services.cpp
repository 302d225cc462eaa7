#include "ads/ad_services.h"

#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "ads/ad_sandbox_keys.h"
#include "ads/google_ad_network.h"
#include "ads/iron_source_ad_network.h"
#include "ads/native_ad_controller.h"
#include "ads/unity_ad_network.h"
#include "config/json_record.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace {

const Json& Section(const char* name) {
  static const Json empty = Json::object();
  const Json& config = Application::Config();
  auto it = config.find(name);
  return it != config.end() && it->is_object() ? *it : empty;
}

template <class T>
void ReadMember(const char* section, const char* name, T& target) {
  const Json& values = Section(section);
  auto it = values.find(name);
  if (it == values.end()) return;
  try {
    target = ReadJsonRecord<T>(*it);
  } catch (const std::exception& e) {
    Log::Error(std::string("Unusable configuration value ") + section + "." + name + ": " +
               e.what());
  }
}

void ReadColor(const char* section, const char* name, Color& target) {
  std::string text;
  ReadMember(section, name, text);
  if (!text.empty() && !NativeAdController::ColorFromCode(text, target)) {
    Log::Error(std::string("Unusable configuration value ") + section + "." + name +
               ": not a #RRGGBB colour");
  }
}

}  // namespace

void AddAdServices(Scene& scene) {
  constexpr const char* kManager = "AdManager";
  auto object = GameObject::New(kManager);
  // the manager first: a second copy is destroyed before its adapters wake
  auto* manager = object->AddComponent<AdManager>();
  ReadMember(kManager, "Settings", manager->Settings);
  std::string testDeviceId;
  ReadMember(kManager, "testDeviceId", testDeviceId);
  auto* google = object->AddComponent<GoogleAdNetwork>();
  google->testDeviceId = testDeviceId;
  manager->googleAdNetwork = google;
  manager->unityAdNetwork = object->AddComponent<UnityAdNetwork>();
  manager->ironSourceNetwork = object->AddComponent<IronSourceAdNetwork>();
  scene.Add(std::move(object));

  constexpr const char* kNative = "NativeAdController";
  auto native = GameObject::New(kNative);
  auto* controller = native->AddComponent<NativeAdController>();
  ReadColor(kNative, "colorCodeTitle", controller->colorCodeTitle);
  ReadColor(kNative, "colorCodeBody", controller->colorCodeBody);
  scene.Add(std::move(native));

  bool keys = false;
  ReadMember("AdSandbox", "demoKeys", keys);
  if (keys) {
    auto holder = GameObject::New("AdSandboxKeys");
    holder->AddComponent<AdSandboxKeys>();
    scene.Add(std::move(holder));
  }
}
