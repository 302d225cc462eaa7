/*
 * Passes wallet calls on to the shared MoneyManager and keeps a tally of coins from destroyed
 * cells. AddMoneyDestroyBlock feeds both, and the OnGameStart listener, held from Awake to
 * OnDestroy, sets the tally back to 0.
 */
#include "games/blockpuzzle/money_manager.h"

#include "economy/money_manager.h"
#include "games/blockpuzzle/settings.h"

namespace SGameBlockPuzzle {

int BlockPuzzle_MoneyManager::GetMoney() {
  return MoneyManager::Instance()->GetMoney();
}

void BlockPuzzle_MoneyManager::AddMoney(int amount) {
  MoneyManager::Instance()->AddMoney(amount);
}

bool BlockPuzzle_MoneyManager::IsEnoughMoneyToBuy(int cost) {
  return MoneyManager::Instance()->IsEnoughMoneyToBuy(cost);
}

void BlockPuzzle_MoneyManager::EnableDoubleCoin(int duration) {
  MoneyManager::Instance()->EnableDoubleCoin(duration);
}

void BlockPuzzle_MoneyManager::StopDoubleCoin() {
  MoneyManager::Instance()->StopDoubleCoin();
}

void BlockPuzzle_MoneyManager::AddMoneyDestroyBlock(int cells) {
  const int coins = cells * Settings().coin_destroy_block;
  TotalCoinEarnedByDestroyBlock += coins;
  MoneyManager* wallet = MoneyManager::Instance();
  // Doubling applies to the wallet only. If a cell were worth 2 coins, 8 cells would add 16 to the
  // tally, and AddMoney would be passed 16, or 32 while double time is left.
  wallet->AddMoney(wallet->DoubleCoinTimeLeft > 0 ? coins * 2 : coins);
}

void BlockPuzzle_MoneyManager::Awake() {
  EventManager::Instance()->AddListener<OnGameStart>(this,
                                                     &BlockPuzzle_MoneyManager::OnGameStartEvent);
}

void BlockPuzzle_MoneyManager::OnDestroy() {
  EventManager::Instance()->RemoveListener<OnGameStart>(
      this, &BlockPuzzle_MoneyManager::OnGameStartEvent);
}

}  // namespace SGameBlockPuzzle
