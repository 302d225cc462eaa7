#include "economy/reward_ads.h"

#include <memory>

namespace {
RewardAds::RewardHandler& Handler() {
  static RewardAds::RewardHandler handler;
  return handler;
}
}  // namespace

bool RewardAds::ShowRewardAd(std::function<void()> onReward) {
  if (!Handler()) return false;
  // the action runs at most once, whatever the handler does with it
  auto once = std::make_shared<std::function<void()>>(std::move(onReward));
  return Handler()([once] {
    std::function<void()> action = std::move(*once);
    *once = nullptr;
    if (action) action();
  });
}

void RewardAds::SetRewardHandler(RewardHandler handler) {
  Handler() = std::move(handler);
}

bool RewardAds::ShowInterstitialAd(bool) {
  return false;
}

void RewardAds::HideAllBanerAds() {}

void RewardAds::ShowNative(const std::string&, Vec2, float) {}
