/*
 * Keeps the coin balance in the preferences store and runs the double-coin countdown. Purchases
 * and bonuses both pass through AddMoney, which writes the clamped balance before raising its two
 * events, so a listener that reads the balance sees the new one. The countdown is a sequence that
 * ticks once per real second; countdownRun_ tells a running sequence whether it is still the
 * current one.
 */
#include "economy/money_manager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/event_manager.h"
#include "core/shared_events.h"
#include "economy/popup_reward.h"
#include "games/blockpuzzle/on_double_coin_time_counting.h"
#include "games/physics/on_money_change.h"
#include "platform/engine/log.h"
#include "platform/storage/player_prefs.h"

namespace {
int ClampToBalance(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX));
}
}  // namespace

int MoneyManager::GetMoney() const {
  return PlayerPrefs::GetInt(MONEY_KEY, PrefKeys::kMoneyKeyDefault);
}

void MoneyManager::AddMoney(int amount) {
  // The sum is made in 64 bits because two ints near INT_MAX would overflow before the clamp could
  // act.
  PlayerPrefs::SetInt(MONEY_KEY, ClampToBalance(static_cast<int64_t>(GetMoney()) + amount));
  OnMoneyChange changed;
  // Listeners get the requested amount, not the applied one: a balance of 30 with -50 stores 0 but
  // reports -50.
  changed.amount = amount;
  EventManager::Instance()->TriggerEvent(changed);
  GameBrainPhysics::BrainPhysics_OnMoneyChange physicsChanged;
  physicsChanged.changeAmount = amount;
  EventManager::Instance()->TriggerEvent(physicsChanged);
}

bool MoneyManager::IsEnoughMoneyToBuy(int cost) const {
  return GetMoney() >= cost;
}

void MoneyManager::UseMoneyToBuy(int cost, std::function<void(bool)> onDone) {
  // A negative price would pay the player (and the lowest one cannot even be negated).
  if (cost < 0) Log::Error("refused a purchase at the negative price " + std::to_string(cost));
  if (cost < 0 || !IsEnoughMoneyToBuy(cost)) {
    if (onDone) onDone(false);
    return;
  }
  AddMoney(-cost);
  if (onDone) onDone(true);
}

void MoneyManager::BonusCoin(int amount, bool showCongrats,
                             std::function<void()> onPopupCongratShowDone) {
  AddMoney(amount);
  // The coins are already paid here, so a missing popup skips only the announcement and its
  // callback.
  if (!showCongrats || !PopupReward::Instance()) return;
  PopupReward::Show(nullptr, "+" + std::to_string(amount) + " coin", true,
                    std::move(onPopupCongratShowDone));
}

void MoneyManager::EnableDoubleCoin(int duration) {
  // Stopping leaves DoubleCoinTimeLeft alone, which is how CountDown can add to it: 10 seconds
  // left plus 30 gives 40.
  StopCountDown();
  // Must be read after StopCountDown, which has just changed the number.
  const int run = countdownRun_;
  SequenceHandle started = StartSequence(CountDown(duration, run));
  // a countdown that ended at once, or was stopped by a listener of its first tick, keeps no
  // handle
  if (countingDown_ && run == countdownRun_) countdown_ = started;
}

void MoneyManager::StopCountDown() {
  // Outdates a sequence that has no stored handle yet; it compares its run number after each tick
  // and wait, then leaves.
  ++countdownRun_;
  if (countdown_) StopSequence(countdown_);
  countingDown_ = false;
  countdown_ = {};
}

void MoneyManager::StopDoubleCoin() {
  DoubleCoinTimeLeft = 0;
  StopCountDown();
}

Sequence MoneyManager::CountDown(int duration, int run) {
  countingDown_ = true;
  DoubleCoinTimeLeft = static_cast<int>(
      std::clamp<int64_t>(static_cast<int64_t>(DoubleCoinTimeLeft) + duration, INT_MIN, INT_MAX));
  while (DoubleCoinTimeLeft > 0) {
    // The second is taken off before the tick, so a duration of 3 reports 2, 1 and 0, then waits
    // one more second before the countdown counts as ended.
    DoubleCoinTimeLeft -= 1;
    SGameBlockPuzzle::OnDoubleCoinTimeCounting tick;
    tick.timeLeft = DoubleCoinTimeLeft;
    EventManager::Instance()->TriggerEvent(tick);
    if (run != countdownRun_) co_return;  // a listener stopped or restarted the countdown
    co_await WaitForSecondsRealtime(1);
    if (run != countdownRun_) co_return;
  }
  DoubleCoinTimeLeft = 0;
  countingDown_ = false;
  countdown_ = {};
}
