#pragma once
// The physics game's side of the shared wallet: the coins a completed level pays.

#include "core/singleton.h"
#include "games/physics/events.h"

namespace GameBrainPhysics {

class BrainPhysics_MoneyManager : public Singleton<BrainPhysics_MoneyManager> {
 public:
  BrainPhysics_MoneyManager();

  int MoneyBonusLevel = 0;  // coins of the last completed level

  int GetMoney() const;
  void AddMoney(int amount);
  bool IsEnoughMoneyToBuy(int cost) const;
  // The scene's listeners go with the scene, so each start of the game screen listens again.
  void ListenToLevels();

  // Coins for a level completed with `stars`; `first3Stars` for its first 3-star run.
  static int CoinsForLevel(int stars, bool first3Stars);

 private:
  void OnFinishLevel(const BrainPhysics_OnFinishLevel& e);
};

}  // namespace GameBrainPhysics
