#pragma once
// Unity Ads behind the common adapter face: placements for the two interstitials and the
// rewarded video, no banners. Readiness is asked of the SDK at each show.

#include "ads/base_ad_network.h"
#include "platform/services/ads_sdk.h"

class UnityAdNetwork : public BaseAdNetwork {
 public:
  static constexpr const char* static_id = "static_ad";
  static constexpr const char* video_id = "video";
  static constexpr const char* reward_id = "rewardedVideo";
  bool IsDebug = true;

  void Init(const std::string& gameId);

  bool ShowInterstitial(bool isContainVideo) override;
  bool ShowBanner(int anchor) override;
  void HideBanner() override;
  bool ShowReward(std::function<void(bool)> onComplete) override;

 private:
  // Told on the SDK's thread how the rewarded video ended.
  void HandleShowResult(UnityShowResult result);
};
