#pragma once
// The video coin offer made when a ball is too dear: coins for a video, with a wait between
// two payouts shown as a countdown.

#include <functional>
#include <string>

#include "games/physics/popup_view.h"

namespace GameBrainPhysics {

class BrainPhysics_PopupBonusMoney : public BrainPhysics_PopupView {
 public:
  std::string textMoneyBonus;
  std::string textTimeWait;
  bool textTimeWaitShown = false;
  bool buttonAcceptShown = false;
  bool handShown = false;
  int bonusMoney = 0;

  void Show(int amount, int waitSeconds);
  void Hide();
  void Accept();
  void Cancel() { Hide(); }
  bool IsCountingDown() const { return counting_; }

 protected:
  void Update() override;

 private:
  void Tick();
  void StopCountDown() { counting_ = false; }

  bool counting_ = false;
  int remaining_ = 0;
  float untilTick_ = 0;
};

class BrainPhysics_PopupBonusMoneyReward {
 public:
  // Earliest time stamp of the next payout; this run only.
  static inline int nextBonusTimeStamp = 0;
  // The shared time stamp in seconds; replaceable so tests can hold time still.
  static inline std::function<int()> clock;
  static int Now();
  static void ForceShow();
};

}  // namespace GameBrainPhysics
