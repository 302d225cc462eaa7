/*
 * Counts a finished level twice, in a stored total and in the member playedTimes, and checks both
 * when a level starts. The start event only launches a short delayed sequence, which then calls
 * ShowPopupRate. The stored rated flag, also set by the prompt's accept button, ends the asking.
 */
#include "analytics/rate_controller.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "analytics/menu_ask_for_rate.h"
#include "core/pref_keys.h"
#include "economy/economy_settings.h"
#include "platform/services/app_info.h"
#include "platform/storage/player_prefs.h"

int RateController::GetPlayedTimes() const {
  return PlayerPrefs::GetInt(PrefKeys::kRatingPlayTimes, PrefKeys::kRatingPlayTimesDefault);
}

void RateController::AddPlayTime(int amount) {
  // Added in 64 bits so that a total of 2147483647 plus 1 is clamped back to 2147483647 and does
  // not overflow; a negative amount stops at 0.
  int64_t sum = static_cast<int64_t>(GetPlayedTimes()) + amount;
  PlayerPrefs::SetInt(PrefKeys::kRatingPlayTimes,
                      static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX)));
}

bool RateController::IsRated() const {
  return PlayerPrefs::GetInt(PrefKeys::kIsRated, PrefKeys::kIsRatedDefault) > 0;
}

void RateController::SetRateStatus(bool enable) {
  PlayerPrefs::SetInt(PrefKeys::kIsRated, enable ? 1 : 0);
}

void RateController::ShowPopupRate() {
  if (IsRated()) return;
  if (GetPlayedTimes() < EconomySettings::Game().TotalPlayTimesToStartAskRate) return;
  // Only a prompt resets this count. With PlayTimesAskForRate at 3, say, the third level finished
  // since the last prompt makes the next level start ask again.
  if (playedTimes >= EconomySettings::Game().PlayTimesAskForRate) {
    MenuAskForRate::Show(nullptr, nullptr);
    playedTimes = 0;
  }
}

void RateController::OpenStorePage() {
  AppInfo::OpenStorePage();
}

void RateController::Start() {
  // The leading :: names the global event type, since inside this class OnGameEnd means the
  // method.
  EventManager::Instance()->AddListener<::OnGameEnd>(this, &RateController::OnGameEnd);
  EventManager::Instance()->AddListener<::OnGameStart>(this, &RateController::OnGameStart);
}

void RateController::OnDestroy() {
  EventManager::Instance()->RemoveListener<::OnGameEnd>(this, &RateController::OnGameEnd);
  EventManager::Instance()->RemoveListener<::OnGameStart>(this, &RateController::OnGameStart);
}

void RateController::OnGameEnd(const ::OnGameEnd&) {
  AddPlayTime(1);
  playedTimes += 1;
}

void RateController::OnGameStart(const ::OnGameStart&) {
  StartSequence(ShowPopupRateLater());
}

Sequence RateController::ShowPopupRateLater() {
  co_await WaitForSeconds(kPromptDelay);
  ShowPopupRate();
}
