/*
 * Static calls that need no object and hold no state; each reports its event at once, with its
 * arguments as the parameters.
 */
#pragma once
// The physics game's analytics events, one operation each.

#include <string>

namespace GameBrainPhysics {

class BrainPhysics_CustomEventTracker {
 public:
  static void AddEventPlayLevel(int levelNumber);
  static void AddEventWatchAdUnlockStage(int stageNumber, bool watchAdUnlock);
  // The ball id is the catalogue key the shop and the ball manager use.
  static void AddEventBuyBall(const std::string& ballId);
  static void AddEventWatchAdGetBall(const std::string& ballId);
  static void AddEventChooseBall(const std::string& ballId);
  static void AddEventWatchAdGetCoin();
  static void AddEventWatchAdX2CoinGameOver();
  static void AddEventClickButtonBonusDoubleCoin();
  static void AddEventCancelDoubleBonusCoin();
};

}  // namespace GameBrainPhysics
