/*
 * Pays coins for finished levels into the shared wallet and answers balance questions from it. No
 * balance is stored here: reads and payments both go to the global MoneyManager. A finish event
 * leads to CoinsForLevel, then AddMoney, and the sum is kept in MoneyBonusLevel.
 */
#include "games/physics/money_manager.h"

#include <cmath>

#include "core/qor_log.h"
#include "economy/money_manager.h"
#include "games/physics/remote_settings.h"
#include "platform/engine/log.h"

namespace GameBrainPhysics {

BrainPhysics_MoneyManager::BrainPhysics_MoneyManager() {
  Qor_DebugHelper::Log("Init money system");
  ListenToLevels();
}

void BrainPhysics_MoneyManager::ListenToLevels() {
  EventManager::Instance()->AddListener<BrainPhysics_OnFinishLevel>(
      this, &BrainPhysics_MoneyManager::OnFinishLevel);
}

int BrainPhysics_MoneyManager::GetMoney() const {
  return ::MoneyManager::Instance()->GetMoney();
}

void BrainPhysics_MoneyManager::AddMoney(int amount) {
  Qor_DebugHelper::Log("Money add: " + std::to_string(amount));
  ::MoneyManager::Instance()->AddMoney(amount);
}

bool BrainPhysics_MoneyManager::IsEnoughMoneyToBuy(int cost) const {
  return GetMoney() >= cost;
}

// A first 3-star run multiplies the star count, while a repeated one switches to the
// gold_per_star_passed rate with factor 1. The weighted stars are rounded before the rate applies:
// 3 stars at factor 1.5 make 4.5, rounded to 4, so a rate of 10 pays 40 and not 45.
int BrainPhysics_MoneyManager::CoinsForLevel(int stars, bool first3Stars) {
  GameBrainPhysicsSettings settings = BrainPhysics_RemoteSettingsManager::GetSettings();
  int rate = settings.gold_per_star;
  float factor = first3Stars ? settings.gold_mutilple_first_3stars : 1.0f;
  if (stars >= 3 && !first3Stars) rate = settings.gold_per_star_passed;
  // nearest integer, a tie going to the even one (the default rounding mode)
  int weighted = static_cast<int>(std::nearbyint(factor * static_cast<float>(stars)));
  return rate * weighted;
}

void BrainPhysics_MoneyManager::OnFinishLevel(const BrainPhysics_OnFinishLevel& e) {
  int coins = CoinsForLevel(e.totalStars, e.IsFirstTimeGet3Stars);
  AddMoney(coins);
  MoneyBonusLevel = coins;
}

}  // namespace GameBrainPhysics
