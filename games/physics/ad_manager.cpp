/*
 * Forwards the physics game's ad calls to the shared ad code and keeps no state.
 */
#include "games/physics/ad_manager.h"

#include "ads/ad_manager.h"
#include "economy/reward_ads.h"

namespace GameBrainPhysics {

void BrainPhysics_AdManager::ShowFullAd() {
  RewardAds::ShowInterstitialAd(true);
}

void BrainPhysics_AdManager::HideBanner() {
  RewardAds::HideAllBanerAds();
}

void BrainPhysics_AdManager::HideNative() {
  // Without an ad manager the call does nothing.
  if (AdManager* ads = AdManager::Instance()) ads->HideNative();
}

void BrainPhysics_AdManager::ShowRewardVideoAd(std::function<void()> onWatched) {
  RewardAds::ShowRewardAd(std::move(onWatched));
}

}  // namespace GameBrainPhysics
