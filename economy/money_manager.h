#pragma once
// The one coin wallet of all games. The balance lives only in the preferences store under
// "MONEY_KEY": every read goes to the store and every change is written at once, so a change
// made by any game shows in every other. Also runs the block puzzle's double-coin countdown.

#include <functional>
#include <string>

#include "core/pref_keys.h"
#include "core/singleton.h"
#include "platform/engine/sequence.h"

class MoneyManager : public SingletonDontDestroyMonoAuto<MoneyManager> {
 public:
  static inline const std::string MONEY_KEY = PrefKeys::kMoneyKey;

  // Seconds left of the double-coin period; in memory only.
  int DoubleCoinTimeLeft = 0;

  int GetMoney() const;
  // Adds `amount` (negative spends), storing 0 for a sum below 0 and the largest int for one
  // beyond it; then raises OnMoneyChange and BrainPhysics_OnMoneyChange with `amount` as asked.
  void AddMoney(int amount);
  bool IsEnoughMoneyToBuy(int cost) const;
  // Spends `cost` and reports true when the balance covers it; otherwise changes nothing and
  // reports false. A negative cost is refused. `onDone` may be empty.
  void UseMoneyToBuy(int cost, std::function<void(bool)> onDone = nullptr);
  // Grants `amount`; with `showCongrats`, and only when the reward popup already exists, shows
  // it as a coin reward whose claim runs `onPopupCongratShowDone`.
  void BonusCoin(int amount, bool showCongrats = false,
                 std::function<void()> onPopupCongratShowDone = nullptr);
  // Restarts the countdown after adding `duration` seconds to what is left; each real second
  // takes one off and raises OnDoubleCoinTimeCounting with the seconds left.
  void EnableDoubleCoin(int duration);
  // Ends the period at once, with no tick.
  void StopDoubleCoin();
  bool IsDoubleCoinRunning() const { return countingDown_; }

 private:
  Sequence CountDown(int duration, int run);
  void StopCountDown();
  SequenceHandle countdown_;
  // Which start the running countdown belongs to: the first tick runs inside StartSequence,
  // before its handle exists, so a listener that stops or restarts it there is seen this way.
  int countdownRun_ = 0;
  bool countingDown_ = false;
};
