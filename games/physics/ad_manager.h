#pragma once
// The physics game's way to the shared ad manager.

#include <functional>

namespace GameBrainPhysics {

class BrainPhysics_AdManager {
 public:
  static void ShowFullAd();
  static void HideBanner();
  // The native ad a screen showed goes when that screen closes.
  static void HideNative();
  // `onWatched` runs only when the reward was earned.
  static void ShowRewardVideoAd(std::function<void()> onWatched);
};

}  // namespace GameBrainPhysics
