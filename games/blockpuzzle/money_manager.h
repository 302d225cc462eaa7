#pragma once
// The block puzzle's front to the shared coin wallet, and the tally of coins earned by
// destroyed cells in the current game (before any doubling).

#include "core/singleton.h"
#include "games/blockpuzzle/events.h"

namespace SGameBlockPuzzle {

class BlockPuzzle_MoneyManager : public SingletonMono<BlockPuzzle_MoneyManager> {
 public:
  int TotalCoinEarnedByDestroyBlock = 0;

  static int GetMoney();
  static void AddMoney(int amount);
  static bool IsEnoughMoneyToBuy(int cost);
  static void EnableDoubleCoin(int duration);
  static void StopDoubleCoin();
  // n cells x coin_destroy_block into the tally; the wallet gets twice that while double
  // coins run.
  void AddMoneyDestroyBlock(int cells);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStartEvent(const OnGameStart&) { TotalCoinEarnedByDestroyBlock = 0; }
};

}  // namespace SGameBlockPuzzle
