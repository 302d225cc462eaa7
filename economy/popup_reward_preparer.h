#pragma once
// Makes the scene's reward popup ahead of its first use, so the wallet's congratulation and
// the gift box (which waits for its claim) find it.

#include "economy/popup_reward.h"
#include "platform/engine/game_object.h"

class PopupRewardPreparer : public Component {
 protected:
  void Start() override { PopupReward::Prepare(); }
};
