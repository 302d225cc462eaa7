#pragma once
// The shared offers' one way to the ad manager. Without an ad manager no video is shown:
// ShowRewardAd returns false and never runs the reward, so nothing is granted for an ad
// nobody watched.

#include <functional>
#include <string>

#include "platform/engine/math.h"

class RewardAds {
 public:
  // Asks for a rewarded video; `onReward` runs once, only when the reward was earned. False
  // when no video (nor an interstitial in its place) could be shown.
  static bool ShowRewardAd(std::function<void()> onReward);
  // An interstitial; true when one was shown.
  static bool ShowInterstitialAd(bool isContainVideo);
  static void HideAllBanerAds();
  // A native ad panel of `unit` at a view position (fractions) and scale.
  static void ShowNative(const std::string& unit, Vec2 position, float scale);

  // Stands in for the ad manager's rewarded video (tests): called with the reward action,
  // returns whether a video was shown. Empty: no video.
  using RewardHandler = std::function<bool(std::function<void()>)>;
  static void SetRewardHandler(RewardHandler handler);
};
