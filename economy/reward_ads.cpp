/*
 * Passes ad requests to the ad manager and turns them into no-ops or false when there is none. A
 * rewarded video goes to the installed handler first, if one is set.
 */
#include "economy/reward_ads.h"

#include <memory>

#include "ads/ad_manager.h"

namespace {
RewardAds::RewardHandler& Handler() {
  // Created on first use, so a handler can be set even during static initialization.
  static RewardAds::RewardHandler handler;
  return handler;
}
}  // namespace

bool RewardAds::ShowRewardAd(std::function<void()> onReward) {
  // the action runs at most once, whatever the handler does with it
  auto once = std::make_shared<std::function<void()>>(std::move(onReward));
  auto action = [once] {
    // Taken out before it is called, so a repeated call, even from inside the reward, finds
    // nothing to run. The shared pointer makes copies of the action share that state.
    std::function<void()> reward = std::move(*once);
    *once = nullptr;
    if (reward) reward();
  };
  if (Handler()) return Handler()(action);
  AdManager* ads = AdManager::Instance();
  return ads && ads->ShowRewardAd(std::function<void()>(action));
}

void RewardAds::SetRewardHandler(RewardHandler handler) {
  Handler() = std::move(handler);
}

bool RewardAds::ShowInterstitialAd(bool isContainVideo) {
  AdManager* ads = AdManager::Instance();
  return ads && ads->ShowInterstitialAd(isContainVideo);
}

void RewardAds::HideAllBanerAds() {
  if (AdManager* ads = AdManager::Instance()) ads->HideAllBanerAds();
}

void RewardAds::ShowNative(const std::string& unit, Vec2 position, float scale) {
  if (AdManager* ads = AdManager::Instance()) ads->ShowNative(position.x, position.y, scale, unit);
}
