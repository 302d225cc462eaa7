#pragma once
// ironSource behind the common adapter face: an interstitial, a rewarded video and a banner.
// It listens to all of its SDK's notifications from its creation on.

#include "ads/base_ad_network.h"
#include "platform/services/ads_sdk.h"

class IronSourceAdNetwork : public BaseAdNetwork {
 public:
  // This adapter keeps its reward callback here rather than in onCompleteReward.
  std::function<void(bool)> onViewedRewardVideo;
  bool isBannerLoaded = false;

  void Init(const std::string& appId);
  void LoadInterstitial();
  void LoadBanner(int anchor);
  // Passes the application's pause state to the SDK (the engine calls it).
  void OnApplicationPause(bool isPaused) override;

  bool ShowInterstitial(bool isContainVideo) override;
  bool ShowBanner(int anchor) override;
  void HideBanner() override;
  bool ShowReward(std::function<void(bool)> onComplete) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The adapter whose handlers the SDK holds.
  static inline Handle<IronSourceAdNetwork> subscriber_;
};
