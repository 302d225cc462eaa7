/*
 * Assembles the ad objects and fills them from the configuration before handing each to the scene.
 * The manager, its adapters and their settings must be complete before the manager's Start, which
 * reads them to build and initialise the networks.
 */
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
#include "platform/engine/scene.h"

namespace {

// An empty text leaves the target colour as the controller set it; a text that cannot be parsed is
// logged as unusable.
void ReadColor(const char* section, const char* name, Color& target) {
  std::string text;
  ReadConfigMember(section, name, text);
  if (!text.empty() && !NativeAdController::ColorFromCode(text, target))
    app_config::LogUnusable(section, name);
}

}  // namespace

void AddAdServices(Scene& scene) {
  constexpr const char* kManager = "AdManager";
  auto object = GameObject::New(kManager);
  // the manager first: a second copy is destroyed before its adapters wake
  auto* manager = object->AddComponent<AdManager>();
  ReadConfigMember(kManager, "Settings", manager->Settings);
  std::string testDeviceId;
  ReadConfigMember(kManager, "testDeviceId", testDeviceId);
  auto* google = object->AddComponent<GoogleAdNetwork>();
  // Set before the manager's Start, because the first AdMob requests are made there and each
  // copies this id.
  google->testDeviceId = testDeviceId;
  // These handles are the manager's only link to its adapters; one left unset is skipped when
  // networks are initialised and asked.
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

  // Stays false unless the configuration says otherwise, so the keys are opt-in.
  bool keys = false;
  ReadConfigMember("AdSandbox", "demoKeys", keys);
  if (keys) {
    auto holder = GameObject::New("AdSandboxKeys");
    holder->AddComponent<AdSandboxKeys>();
    scene.Add(std::move(holder));
  }
}
