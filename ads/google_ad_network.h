#pragma once
// AdMob behind the common adapter face: one shared rewarded video, a "video" and a "static"
// interstitial unit, and a banner. SDK notifications may come from another thread; they only
// log and set flags there, and hand everything else to the main thread.

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "ads/base_ad_network.h"
#include "platform/services/ads_sdk.h"

class GoogleAdNetwork : public BaseAdNetwork {
 public:
  static constexpr const char* key_video = "video";
  static constexpr const char* key_static = "static";

  std::shared_ptr<AdMobRewardedVideo> unitReward;
  std::shared_ptr<AdMobBannerView> unitBanner;
  std::map<std::string, std::shared_ptr<AdMobInterstitial>> interstitialUnits;
  // Set when a reward notification arrives (on the SDK's thread).
  std::atomic<bool> IsGiveRewardNow{false};
  std::string idReward;
  std::string idBanner;
  bool isBannerLoaded = false;
  // The registered test device of every request (32 hex digits; from the configuration).
  std::string testDeviceId;

  void Init(const std::string& appId);
  void InitRewardUnit(const std::string& id);
  void InitInterstitial(const std::string& idStatic, const std::string& idVideo);
  void InitBanner(const std::string& id);

  bool ShowInterstitial(bool isContainVideo) override;
  bool ShowBanner(int anchor) override;
  void HideBanner() override;
  bool ShowReward(std::function<void(bool)> onComplete) override;

  AdMobRequest CreateRequest() const;
  void RequestRewardVideo();
  void RequestInterstitial(const std::string& key);
  void RequestBannerAd();
  // Anchor codes 0-2 are the top row, 3-5 the middle; anything else is the bottom.
  static AdPosition PositionOfAnchor(int anchor);

 protected:
  void OnDestroy() override;

 private:
  void CreateInterstitialUnit(const std::string& key, const std::string& id);
  static void Log(const std::string& message);
  static void LogError(const std::string& message);
};
