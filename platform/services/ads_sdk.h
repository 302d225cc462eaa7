#pragma once
// The ad network SDKs (phone-only): what the ad adapters ask of AdMob, Unity Ads and
// ironSource. On the desktop each is a sandbox network (platform/desktop/sandbox_*.h).
//
// Calls are made on the main thread. Notifications (the std::function members) may arrive on
// any thread: a handler must only log, set atomic flags or hand its work to the main thread.
// A notification is never sent while the object it belongs to is being destroyed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

class GameObject;

// Where a banner stands on the screen.
enum class AdPosition { Top, Center, Bottom };

// ---- AdMob ----------------------------------------------------------------------------------

// Every request names the registered test devices (32 hex digits each).
struct AdMobRequest {
  std::vector<std::string> testDevices;
};

class AdMobInterstitial {
 public:
  virtual ~AdMobInterstitial() = default;
  virtual void LoadAd(const AdMobRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;
};

// One per application: the SDK hands out a single shared instance.
class AdMobRewardedVideo {
 public:
  virtual ~AdMobRewardedVideo() = default;
  virtual void LoadAd(const AdMobRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  std::function<void(const std::string& rewardType, double amount)> OnAdRewarded;
  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdClosed;
};

// A banner of the standard size.
class AdMobBannerView {
 public:
  virtual ~AdMobBannerView() = default;
  virtual void LoadAd(const AdMobRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdPosition position) = 0;

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
};

// The parts of a native ad the game may draw and must register with the ad.
enum class NativeAdElement { CallToAction, Image, Icon, AdChoicesLogo, Headline, Body };

class AdMobNativeAd {
 public:
  virtual ~AdMobNativeAd() = default;
  virtual std::string Headline() const = 0;
  virtual std::string Body() const = 0;
  virtual std::string CallToAction() const = 0;
  virtual SpritePtr Icon() const = 0;
  virtual SpritePtr AdChoicesLogo() const = 0;
  virtual std::vector<SpritePtr> Images() const = 0;
  // Ties the widget that shows an element to the ad (clicks, impressions); false when the
  // widget is missing.
  virtual bool Register(NativeAdElement element, GameObject* view) = 0;
};

class AdMobNativeLoader {
 public:
  virtual ~AdMobNativeLoader() = default;
  virtual void LoadAd(const AdMobRequest& request) = 0;

  std::function<void(std::shared_ptr<AdMobNativeAd> ad)> OnNativeAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
};

class AdMobSdk {
 public:
  virtual ~AdMobSdk() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<AdMobRewardedVideo> RewardedVideo() = 0;
  virtual std::shared_ptr<AdMobInterstitial> NewInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<AdMobBannerView> NewBanner(const std::string& adUnitId,
                                                     AdPosition position) = 0;
  virtual std::shared_ptr<AdMobNativeLoader> NewNativeLoader(const std::string& adUnitId) = 0;
};

// ---- Unity Ads ------------------------------------------------------------------------------

enum class UnityShowResult { Failed, Skipped, Finished };

class UnityAdsSdk {
 public:
  virtual ~UnityAdsSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  // Placements load by themselves once initialised and after each show.
  virtual bool IsReady(const std::string& placementId) const = 0;
  // `onResult` (may be empty) is told how the ad ended.
  virtual void Show(const std::string& placementId,
                    std::function<void(UnityShowResult result)> onResult) = 0;
};

// ---- ironSource -----------------------------------------------------------------------------

struct IronSourceError {
  int code = 0;
  std::string description;
};

// The SDK's notifications; an adapter sets the ones it listens to.
struct IronSourceEvents {
  std::function<void()> onInterstitialAdReady;
  std::function<void(const IronSourceError&)> onInterstitialAdLoadFailed;
  std::function<void()> onInterstitialAdShowSucceeded;
  std::function<void(const IronSourceError&)> onInterstitialAdShowFailed;
  std::function<void()> onInterstitialAdClicked;
  std::function<void()> onInterstitialAdOpened;
  std::function<void()> onInterstitialAdClosed;
  std::function<void()> onRewardedVideoAdOpened;
  std::function<void()> onRewardedVideoAdClosed;
  std::function<void(bool available)> onRewardedVideoAvailabilityChanged;
  std::function<void()> onRewardedVideoAdStarted;
  std::function<void()> onRewardedVideoAdEnded;
  std::function<void(const std::string& placement)> onRewardedVideoAdRewarded;
  std::function<void(const IronSourceError&)> onRewardedVideoAdShowFailed;
  std::function<void()> onBannerAdLoaded;
  std::function<void(const IronSourceError&)> onBannerAdLoadFailed;
};

class IronSourceSdk {
 public:
  virtual ~IronSourceSdk() = default;
  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual IronSourceEvents& Events() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  // Rewarded videos load by themselves once initialised and after each show.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  // A banner of the standard size.
  virtual void LoadBanner(AdPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
};

// The platform's SDKs. Made on first use on the main thread; they belong to the running
// engine (a new engine gets fresh ones).
class AdsSdk {
 public:
  static AdMobSdk& AdMob();
  static UnityAdsSdk& UnityAds();
  static IronSourceSdk& IronSource();
  // True while any network's full-screen ad (interstitial or rewarded video) is on screen.
  static bool IsFullScreenAdShowing();
  // The back key is the ad's, not the game's: while a full-screen ad shows, and in the frame
  // the key closed one (on a phone the ad's own screen takes the key).
  static bool HoldsBackKey();
};
