/*
 * Makes the Java bridge and fetches the current activity in Awake, then in Start copies the ad
 * unit groups out of the remote settings, asks the bridge to load their units and sends it the two
 * text colours. Later shows turn a unit name into an id through those same copied groups. Either
 * Java handle may stay empty after a failure, so loading, showing and hiding test them and do
 * nothing without them.
 */
#include "ads/native_ad_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "config/remote_settings_manager.h"
#include "core/qor_log.h"
#include "platform/engine/log.h"

void NativeAdController::Awake() {
  // An instance that InitSingleTon refuses leaves here with both handles empty, so its own Start
  // asks the bridge for nothing.
  if (!InitSingleTon()) return;
  JavaObjectResult bridge = JavaBridge::NewObject(kBridgeClass);
  if (!bridge.error.empty()) {
    Log::Error("Admob NativeAds init fail: " + bridge.error);
    // Leaving before the activity is fetched keeps mainActivity empty too, which the load, show
    // and hide paths test.
    return;
  }
  javaObj = bridge.object;
  if (!javaObj) Log::Error("Java Obj is null");
  JavaObjectResult activity = JavaBridge::CurrentActivity();
  if (!activity.error.empty()) {
    Log::Error("Admob NativeAds init fail: " + activity.error);
    return;
  }
  mainActivity = activity.object;
  if (!mainActivity) Log::Info("Activity is null");
}

void NativeAdController::Start() {
  const NativeAdUnitGroup* facebook = nullptr;
  const NativeAdUnitGroup* admob = nullptr;
  if (RemoteSettingsManager* remote = RemoteSettingsManager::Instance()) {
    const AdNetworkSetting& settings = remote->AdNetworkSetting;
    // The pointers reach into the remote settings and are needed only until LoadNativeAds has
    // copied the groups; a group that is not configured stays null.
    if (settings.FacebookNatives) facebook = &*settings.FacebookNatives;
    if (settings.AdmobNatives) admob = &*settings.AdmobNatives;
  }
  LoadNativeAds(facebook, admob);
  if (mainActivity) {
    Call("SetColorCodeTitle", {ColorCode(colorCodeTitle)});
    Call("SetColorCodeBody", {ColorCode(colorCodeBody)});
  }
}

void NativeAdController::LoadNativeAds(const NativeAdUnitGroup* facebook,
                                       const NativeAdUnitGroup* admob) {
  if (isLoaded) return;
  // Set before any unit is requested, so a further call neither replaces the groups nor requests
  // units again, even when some of these loads fail.
  isLoaded = true;
  // an absent group loads nothing and leaves its group empty
  facebookNatives = facebook ? *facebook : NativeAdUnitGroup{};
  admobNatives = admob ? *admob : NativeAdUnitGroup{};
  QorLog::D(TAG, "Load Facebook natives");
  for (const auto& [name, id] : facebookNatives) {
    QorLog::D(TAG, "Load placement: " + name);
    LoadUnit(name, id, static_cast<int>(NativeAdNetworks::Facebook));
  }
  QorLog::D(TAG, "Load Admob natives");
  for (const auto& [name, id] : admobNatives) {
    QorLog::D(TAG, "Load placement: " + name);
    LoadUnit(name, id, static_cast<int>(NativeAdNetworks::Admob));
  }
}

void NativeAdController::LoadUnit(const std::string& name, const std::string& id, int type) {
  // The unit stays in its group, so a later lookup by its name gives this empty id and not the
  // group's default.
  if (id.empty()) {
    Log::Info("Native ads id is null, disabled!");
    return;
  }
  if (!mainActivity) return;
  Call("LoadNativeAds", {mainActivity, id, type, name});
}

// For bridge calls whose answer is not needed: a missing bridge is passed over silently and a
// failed call is logged, not reported to the caller. ShowPanelNativeAd calls javaObj itself
// because it needs the returned value.
void NativeAdController::Call(const std::string& method, const std::vector<JavaValue>& args) {
  if (!javaObj) return;
  JavaResult result = javaObj->Call(method, args);
  if (!result.ok) QorLog::E(TAG, method + " fail: " + result.error);
}

bool NativeAdController::ShowPanelNativeAd(const std::string& unitName, int type, float positionX,
                                           float positionY, float scaleValue) {
  if (!mainActivity || !javaObj) return false;
  QorLog::D(TAG, "Show: " + unitName);
  std::string id = GetAdUnitIdByName(unitName, type);
  JavaResult result =
      javaObj->Call("ShowNativeAds", {id, mainActivity, positionX, positionY, scaleValue, type});
  if (!result.ok) {
    QorLog::E(TAG, "ShowNativeAds fail: " + result.error);
    return false;
  }
  // The held type is tested first because std::get throws on another type; an answer that is not a
  // bool counts as not shown.
  return std::holds_alternative<bool>(result.value) && std::get<bool>(result.value);
}

void NativeAdController::HidePanelNativeAd() {
  if (!mainActivity) return;
  Call("HideNativeAds", {});
}

std::string NativeAdController::GetAdUnitIdByName(const std::string& name, int type) const {
  // Any type other than the AdMob value is looked up in the Facebook group.
  const NativeAdUnitGroup& group =
      type == static_cast<int>(NativeAdNetworks::Admob) ? admobNatives : facebookNatives;
  auto it = group.find(name);
  if (it != group.end()) return it->second;
  QorLog::E(TAG, "Key not found with name, return default: " + name);
  auto fallback = group.find("default");
  return fallback != group.end() ? fallback->second : std::string();
}

std::string NativeAdController::ColorCode(Color color) {
  // Clamping keeps a channel within 0 to 255, so it prints as two hex digits. The default body
  // colour's 0.3 becomes 76.5, rounds to 77 and prints as 4D, giving "#4D4D4D".
  auto channel = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  // Seven characters and the closing zero fill this exactly.
  char text[8];
  std::snprintf(text, sizeof(text), "#%02X%02X%02X", channel(color.r), channel(color.g),
                channel(color.b));
  return text;
}

bool NativeAdController::ColorFromCode(const std::string& text, Color& color) {
  if (text.size() != 7 || text[0] != '#') return false;
  int rgb = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    // The cast matters because toupper is undefined for negative char values; upper-casing lets
    // "#ff8000" read the same as "#FF8000".
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    rgb = rgb * 16 + digit;
  }
  // Written only after all six digits passed, so a bad text leaves the caller's colour alone. For
  // "#FF8000" the shifts give 255, 128 and 0, that is 1, about 0.502 and 0.
  color = {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  return true;
}
