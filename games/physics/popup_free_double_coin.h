#pragma once
// The double-coin offer at a level start: the bonus once for nothing, or twice for a video.

#include <string>

#include "games/physics/popup_view.h"

namespace GameBrainPhysics {

class BrainPhysics_PopupFreeDoubleCoin : public BrainPhysics_PopupView {
 public:
  std::string textMoneyBonus;

  void Show();
  void Accept();
  void Cancel();
};

// Counts level starts and offers the popup every `interval_play_show_bonus_money`-th one.
class BrainPhysics_PopupFreeDoubleCoinController {
 public:
  static inline int playedTimes = 0;  // this run only
  static void Show();
};

}  // namespace GameBrainPhysics
