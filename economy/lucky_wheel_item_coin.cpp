#include "economy/lucky_wheel_item_coin.h"

#include "economy/menu_lucky_wheel.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void LuckyWheelItemCoin::InitItem() {
  if (textCoinAmount) textCoinAmount->SetText(MoneyFormat::N0(CoinValue));
  MenuLuckyWheel* menu = MenuLuckyWheel::Instance();
  if (iconImage && menu && menu->defaultIconCoin) iconImage->sprite = menu->defaultIconCoin;
}

void LuckyWheelItemCoin::ReceiveReward() {
  MoneyManager::Instance()->BonusCoin(CoinValue, true);
}
