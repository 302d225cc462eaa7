/*
 * Shows a fixed coin amount in the slot and pays that same amount on a win. InitItem goes through
 * InitItemAside, so the live wheel and one built aside look alike.
 */
#include "economy/lucky_wheel_item_coin.h"

#include "economy/menu_lucky_wheel.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void LuckyWheelItemCoin::InitItem() {
  MenuLuckyWheel* menu = MenuLuckyWheel::Instance();
  InitItemAside(menu ? menu->defaultIconCoin : nullptr);
}

void LuckyWheelItemCoin::InitItemAside(const SpritePtr& coinIcon) {
  if (textCoinAmount) textCoinAmount->SetText(MoneyFormat::N0(CoinValue));
  // Without a coin picture the slot keeps its current one.
  if (iconImage && coinIcon) iconImage->sprite = coinIcon;
}

void LuckyWheelItemCoin::ReceiveReward() {
  MoneyManager::Instance()->BonusCoin(CoinValue, true);
}
