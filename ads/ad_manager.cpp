/*
 * Turns ad requests from the game into calls on network adapters, taking them in a configured
 * order and stopping at the first that starts an ad. Start builds that order and initialises the
 * adapters, so a show call before it finds an empty list and returns false. Each show call first
 * checks whether ads are disabled; interstitials and rewarded videos also check that no
 * full-screen ad is up. Reward callbacks are wrapped on the way to the adapters so that repeated
 * reports reach the caller once.
 */
#include "ads/ad_manager.h"

#include <memory>
#include <utility>

#include "ads/google_ad_network.h"
#include "ads/iron_source_ad_network.h"
#include "ads/main_thread_action_queue.h"
#include "ads/native_ad_controller.h"
#include "ads/unity_ad_network.h"
#include "config/remote_settings_manager.h"
#include "core/event_manager.h"
#include "core/pref_keys.h"
#include "core/shared_events.h"
#include "platform/engine/log.h"
#include "platform/services/ads_sdk.h"
#include "platform/services/java_bridge.h"
#include "platform/storage/player_prefs.h"

namespace {
constexpr const char* kPrefix = "[AdManager]===";
}  // namespace

void AdManager::DebugLog(const std::string& message) {
  Log::Info(kPrefix + message);
}

void AdManager::DebugLogError(const std::string& message) {
  Log::Error(kPrefix + message);
}

void AdManager::Awake() {
  if (!InitSingleTon()) return;
  DialogAds::Register(this, this);
  // Made here, on the main thread: SDK threads only post to it.
  MainThreadActionQueue::Instance();
}

// The listener is removed only by the instance that holds the singleton; a duplicate turned away
// in Awake leaves the survivor's state alone.
void AdManager::OnDestroy() {
  DialogAds::Unregister(this);
  if (instance.get() == this) {
    EventManager::Instance()->RemoveListener<OnNativeAdLoaded>(this,
                                                               &AdManager::OnNativeAdLoadedHandler);
  }
}

// Settings and the adapter handles are read here, not in Awake, because AddAdServices fills them
// in after adding the component.
void AdManager::Start() {
  if (!Settings.nativePrioritys || Settings.nativePrioritys->empty()) {
    Settings.nativePrioritys =
        std::vector<NativeAdNetworks>{NativeAdNetworks::Facebook, NativeAdNetworks::Admob};
  }
  BuildNetworks();
  InitNetworks();
  EventManager::Instance()->AddListener<OnNativeAdLoaded>(this, &AdManager::OnNativeAdLoadedHandler,
                                                          true);
}

// The order of the list is the order of asking. With prioritys {Unity, Admob}, Unity is asked
// first and IronSource is left out of every show and hide loop. An adapter handle may be null
// here, so the loops test each entry.
void AdManager::BuildNetworks() {
  adNetworks.clear();
  std::vector<AdNetwork> order =
      Settings.prioritys && !Settings.prioritys->empty()
          ? *Settings.prioritys
          : std::vector<AdNetwork>{AdNetwork::IronSource, AdNetwork::Admob, AdNetwork::Unity};
  for (AdNetwork network : order) {
    switch (network) {
      case AdNetwork::Admob:
        adNetworks.emplace_back(googleAdNetwork.get());
        break;
      case AdNetwork::Unity:
        adNetworks.emplace_back(unityAdNetwork.get());
        break;
      case AdNetwork::IronSource:
        adNetworks.emplace_back(ironSourceNetwork.get());
        break;
    }
  }
}

// Works on the adapter handles rather than adNetworks, so an adapter missing from the priority
// list is still initialised. Each Init comes before the calls that load ads on the same adapter.
void AdManager::InitNetworks() {
  GoogleAdData google = Settings.googleAdData.value_or(GoogleAdData{});
  UnityAdData unity = Settings.unityAdData.value_or(UnityAdData{});
  int anchor = GetBannerAnchor();
  if (unityAdNetwork) unityAdNetwork->Init(unity.gameId);
  if (googleAdNetwork) googleAdNetwork->Init(google.appId);
  if (ironSourceNetwork) {
    ironSourceNetwork->Init(Settings.ironSourceAppId);
    // IronSource fixes the banner position when it loads, so the anchor is passed here already.
    ironSourceNetwork->LoadBanner(anchor);
  }
  if (googleAdNetwork) {
    googleAdNetwork->InitRewardUnit(google.rewardId);
    // Every caller asks for video interstitials, so the static unit has no id.
    googleAdNetwork->InitInterstitial("", google.videoId);
    googleAdNetwork->InitBanner(google.bannerId);
  }
}

// Swaps the shared pointer; anyone still holding the previous ad's content keeps it alive.
void AdManager::OnNativeAdLoadedHandler(const OnNativeAdLoaded& e) {
  NativeAdAssets = e.data;
}

// The kill switch is tested first and stops rewarded videos too. After an ad removal has stored 1,
// IsDisableAds(false) is true but IsDisableAds(true) is false, so the player can still watch for
// rewards.
bool AdManager::IsDisableAds(bool isReward) const {
  RemoteSettingsManager* remote = RemoteSettingsManager::Instance();
  if (remote && remote->GameCommonSettings.is_disable_for_release) return true;
  if (isReward) return false;
  return PlayerPrefs::GetInt(PrefKeys::kDisableAds, PrefKeys::kDisableAdsDefault) > 0;
}

// True means the caller must give up. Banners and native panels do not ask, since they are not
// full-screen.
bool AdManager::RefuseOverFullScreenAd(const char* what) const {
  if (!AdsSdk::IsFullScreenAdShowing()) return false;
  // a second ad over the first would leave the player two to close and the first's
  // callbacks in doubt
  DebugLog(std::string(what) + " refused: a full-screen ad is already showing");
  return true;
}

// Also the fallback of ShowRewardAd, which passes true. The AdMob and IronSource adapters request
// a load when they are not ready, so a call that returns false can still prepare a later one.
bool AdManager::ShowInterstitialAd(bool isContainVideo) {
  if (IsDisableAds(false)) return false;
  if (RefuseOverFullScreenAd("ShowInterstitialAd")) return false;
  for (const Handle<BaseAdNetwork>& network : adNetworks) {
    if (network && network->ShowInterstitial(isContainVideo)) {
      DebugLog("ShowInterstitialAd - " + network->nameNetwork);
      return true;
    }
  }
  return false;
}

bool AdManager::ShowBanner(int) {
  if (IsDisableAds(false)) return false;
  int code = GetBannerAnchor();
  for (const Handle<BaseAdNetwork>& network : adNetworks) {
    if (network && network->ShowBanner(code)) {
      DebugLog("ShowBanner - " + network->nameNetwork);
      return true;
    }
  }
  return false;
}

void AdManager::ShowBannerBottom() {
  ShowBanner(GetBannerAnchor());
}

// No record is kept of which network is showing a banner, so every adapter in the list is told to
// hide.
void AdManager::HideBanner() {
  if (adNetworks.empty()) return;
  for (const Handle<BaseAdNetwork>& network : adNetworks) {
    if (network) network->HideBanner();
  }
  DebugLog("HideBanner");
}

void AdManager::HideAllBanerAds() {
  HideBanner();
}

// Adapts the callback to the other overload: a report of false is dropped, and an empty callback
// is tolerated.
bool AdManager::ShowRewardAd(std::function<void()> onCompleted) {
  return ShowRewardAd(std::function<void(bool)>([onCompleted = std::move(onCompleted)](bool ok) {
    if (ok && onCompleted) onCompleted();
  }));
}

// The two early refusals return before the callback is handed to any network, so it is not run for
// them.
bool AdManager::ShowRewardAd(std::function<void(bool)> onCompleted) {
  if (IsDisableAds(true)) return false;
  if (RefuseOverFullScreenAd("ShowRewardAd")) return false;
  // However often a network reports, the caller hears once.
  auto done = std::make_shared<bool>(false);
  // Each adapter gets its own copy of this function, so the flag sits behind a shared pointer; a
  // bool captured by value would be separate in every copy.
  std::function<void(bool)> once = [done, onCompleted = std::move(onCompleted)](bool ok) {
    if (*done) return;
    *done = true;
    if (onCompleted) onCompleted(ok);
  };
  for (const Handle<BaseAdNetwork>& network : adNetworks) {
    if (network && network->ShowReward(once)) {
      DebugLog("ShowRewardAd - " + network->nameNetwork);
      return true;
    }
  }
  // The fallback passes through the checks of ShowInterstitialAd, including the player's ad
  // removal, which the rewarded path itself ignores.
  if (ShowInterstitialAd(true)) {
    once(true);
    return true;
  }
  return false;
}

bool AdManager::ShowNative(float posX, float posY, float scale, const std::string& unitName) {
  if (IsDisableAds(false)) return false;
  NativeAdController* controller = NativeAdController::Instance();
  if (!controller || !Settings.nativePrioritys) return false;
  for (NativeAdNetworks network : *Settings.nativePrioritys) {
    // Other configured values are skipped, and the controller receives the enum's integer value.
    if (network != NativeAdNetworks::Admob && network != NativeAdNetworks::Facebook) continue;
    if (controller->ShowPanelNativeAd(unitName, static_cast<int>(network), posX, posY, scale)) {
      return true;
    }
  }
  return false;
}

void AdManager::HideNative() {
  if (IsDisableAds(false)) return;
  if (NativeAdController* controller = NativeAdController::Instance()) {
    controller->HidePanelNativeAd();
  }
}

// The preference is stored first, so the removal holds even when the call to the native side
// fails.
void AdManager::DisableAllAds() {
  PlayerPrefs::SetInt(PrefKeys::kDisableAds, 1);
  DisableAdOnAndroid();
}

void AdManager::DisableAdOnAndroid() {
  std::string error =
      JavaBridge::HandToNativeHelper("DisableAdOnAndroid active fail: ", "DisableAds");
  // A non-empty result counts as failure and is only logged; callers are not told.
  if (!error.empty()) DebugLogError(error);
}

int AdManager::GetBannerAnchor() const {
  // AdMob's PositionOfAnchor maps 1 to Top and 7 to Bottom, and IronSource's LoadBanner tests for
  // exactly 7, so these codes must stay in step with both.
  return Settings.bannerAnchor == BannerAnchor::Top ? 1 : 7;
}
