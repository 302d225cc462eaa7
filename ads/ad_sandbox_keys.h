#pragma once
// Desktop keys that ask the ad manager for each kind of ad, so every sandbox flow can be
// tried by hand: V rewarded video, I interstitial, B banner on/off, N native panel on/off.
// A paid reward is announced on screen and in the log.

#include <string>

#include "platform/engine/game_object.h"

class Label;

class AdSandboxKeys : public Component {
 public:
  static constexpr int kToastSortingOrder = 31900;
  static constexpr float kToastSeconds = 2.5f;

  // Rewards paid through these keys in this run.
  static int RewardsPaid() { return rewardsPaid_; }

  void ShowToast(const std::string& text);

 protected:
  void Update() override;

 private:
  static inline int rewardsPaid_ = 0;
  bool bannerShown_ = false;
  bool nativeShown_ = false;
  float toastLeft_ = 0;
  Handle<GameObject> toast_;
  Handle<Label> toastText_;
};
