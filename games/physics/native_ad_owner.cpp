/*
 * Requests the "default" native ad when the component is enabled and hides the native ad when it
 * is disabled.
 */
#include "games/physics/native_ad_owner.h"

#include "economy/reward_ads.h"
#include "games/physics/ad_manager.h"

namespace GameBrainPhysics {

void BrainPhysics_NativeAdOwner::OnEnable() {
  RewardAds::ShowNative("default", {0.98f, 0.5f}, 1);
}

void BrainPhysics_NativeAdOwner::OnDisable() {
  BrainPhysics_AdManager::HideNative();
}

}  // namespace GameBrainPhysics
