/*
 * Opens the shared reward popup with the caller's sprite, text and close callback, then requests
 * the "default" native ad.
 */
#include "games/physics/popup_reward.h"

#include "economy/popup_reward.h"
#include "economy/reward_ads.h"

namespace GameBrainPhysics {

void BrainPhysics_PopupReward::Show(SpritePtr sprite, const std::string& text, bool IsCoin,
                                    std::function<void()> onHide) {
  if (observer) observer(sprite, text, IsCoin);
  ::PopupReward::Show(std::move(sprite), text, IsCoin, std::move(onHide));
  RewardAds::ShowNative("default", {0.98f, 0.5f}, 0.9f);
}

}  // namespace GameBrainPhysics
