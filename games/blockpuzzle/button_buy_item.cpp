/*
 * Turns a click into a purchase: the coins are taken before the success callback runs, and a
 * failed check takes nothing.
 */
#include "games/blockpuzzle/button_buy_item.h"

#include "economy/money_format.h"
#include "games/blockpuzzle/money_manager.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

void ButtonBuyItem::InitButton(int newCost, std::function<void()> onBuySuccess,
                               std::function<void()> onBuyFail) {
  cost = newCost;
  OnBuySuccess = std::move(onBuySuccess);
  OnBuyFail = std::move(onBuyFail);
  if (Label* label = textCost.get()) label->SetText(MoneyFormat::N0(cost));
}

void ButtonBuyItem::OnClickButtonBuy() {
  if (!BlockPuzzle_MoneyManager::IsEnoughMoneyToBuy(cost)) {
    // Runs from a copy, so the callback may call InitButton and replace the stored one meanwhile.
    if (auto fail = OnBuyFail) fail();
    return;
  }
  BlockPuzzle_MoneyManager::AddMoney(-cost);
  if (auto success = OnBuySuccess) success();
}

}  // namespace SGameBlockPuzzle
