#include "economy/reward_ads.h"

bool RewardAds::ShowRewardAd(std::function<void()>) {
  return false;
}

bool RewardAds::ShowInterstitialAd(bool) {
  return false;
}

void RewardAds::HideAllBanerAds() {}

void RewardAds::ShowNative(const std::string&, Vec2, float) {}
