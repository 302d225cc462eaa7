/*
 * Draws a prize slot of the lucky wheel and pays its prize. InitItem and ReceiveReward both read
 * rewardAmount, so the amount shown on the slot is the amount granted.
 */
#include "games/blockpuzzle/lucky_wheel_item_block_puzzle.h"

#include "economy/popup_reward.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

void LuckyWheelItem_BlockPuzzle::InitItem() {
  if (Image* icon = iconImage.get()) icon->sprite = iconSprite;
  if (Label* text = textCoinAmount.get()) text->SetText("+" + std::to_string(rewardAmount));
}

void LuckyWheelItem_BlockPuzzle::ReceiveReward() {
  // Coins go to the money manager and the other types to the shop inventory. The names differ
  // between the two enums: Dynamite grants the horizontal item and Hammer the cross-line item.
  switch (type) {
    case LuckyWheelItemType::Coin:
      BlockPuzzle_MoneyManager::AddMoney(rewardAmount);
      break;
    case LuckyWheelItemType::Bomb:
      ShopManager::AddItem(ShopItemType::ShopItemBomb, rewardAmount);
      break;
    case LuckyWheelItemType::Dynamite:
      ShopManager::AddItem(ShopItemType::ShopItemHorizontalExp, rewardAmount);
      break;
    case LuckyWheelItemType::Hammer:
      ShopManager::AddItem(ShopItemType::ShopItemDestroyCrossLine, rewardAmount);
      break;
    case LuckyWheelItemType::DoubleCoin:
      ShopManager::AddItem(ShopItemType::ShopItemDoubleCoin, rewardAmount);
      break;
  }
  // Coins too are shown with the slot's own icon here.
  PopupReward::Show(iconSprite, "+" + std::to_string(rewardAmount), false, nullptr);
}

}  // namespace SGameBlockPuzzle
