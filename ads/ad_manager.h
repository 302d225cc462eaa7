#pragma once
// The one entry point for advertisements: interstitials, banners, rewarded videos and native
// panels. Asks its network adapters in priority order until one can show; a rewarded video
// falls back to an interstitial. Holds the player's ad removal ("disable_ads") and honours
// the configuration's kill switch. Persistent; registered with DialogAds while it lives, so
// dialogs hide the banner and the native panel.
//
// Reward actions run at most once, on the main thread, and only when the reward was earned.
// While a full-screen ad is up, another one is refused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/native_ad_assets.h"
#include "config/ad_network_setting.h"
#include "core/dialog_ads.h"
#include "core/singleton.h"

class BaseAdNetwork;
class GoogleAdNetwork;
class UnityAdNetwork;
class IronSourceAdNetwork;
class OnNativeAdLoaded;

class AdManager : public SingletonDontDestroyMono<AdManager>, public IDialogAds {
 public:
  Handle<GoogleAdNetwork> googleAdNetwork;
  Handle<UnityAdNetwork> unityAdNetwork;
  Handle<IronSourceAdNetwork> ironSourceNetwork;
  // The manager's own ad configuration, from the application's configuration; the remote
  // record of the same type does not replace it.
  AdNetworkSetting Settings;
  // The content of the last native ad any in-engine unit loaded (empty before the first).
  std::shared_ptr<::NativeAdAssets> NativeAdAssets;
  // Built at start from Settings; empty until then.
  std::vector<Handle<BaseAdNetwork>> adNetworks;

  // True when the configuration's kill switch is on; otherwise, for anything but a rewarded
  // ad, when the player removed ads.
  bool IsDisableAds(bool isReward) const;
  bool ShowInterstitialAd(bool isContainVideo);
  // The position always comes from Settings; the argument is not used.
  bool ShowBanner(int anchor);
  void ShowBannerBottom();
  void HideBanner();
  void HideAllBanerAds();
  // `onCompleted` runs once, on the main thread, only when the reward was earned.
  bool ShowRewardAd(std::function<void()> onCompleted);
  // `onCompleted` is told whether the reward was earned (some networks say nothing on a
  // closed or skipped video).
  bool ShowRewardAd(std::function<void(bool)> onCompleted);
  bool ShowNative(float posX, float posY, float scale, const std::string& unitName);
  void HideNative();
  // Stores the player's ad removal and tells the native side.
  void DisableAllAds();
  void DisableAdOnAndroid();
  // 1 (top centre) when Settings puts banners at the top, else 7 (bottom centre).
  int GetBannerAnchor() const;

  static void DebugLog(const std::string& message);
  static void DebugLogError(const std::string& message);

  // IDialogAds
  void HideNativeForDialog() override { HideNative(); }
  void HideBannerForDialog() override { HideBanner(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Logs and returns true while a full-screen ad is up: one at a time.
  bool RefuseOverFullScreenAd(const char* what) const;
  void BuildNetworks();
  void InitNetworks();
  void OnNativeAdLoadedHandler(const OnNativeAdLoaded& e);
};
