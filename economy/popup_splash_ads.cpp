#include "economy/popup_splash_ads.h"

#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/reward_ads.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

void PopupSplashAds::Awake() {
  SimpleMenu<PopupSplashAds>::Awake();
  if (labelCoin) labelCoin->SetText("+" + MoneyFormat::N0(coinBonus));
  // the physics game's money front logs each grant this way before it reaches the wallet
  Log::Info("Money add: " + std::to_string(coinBonus));
  MoneyManager::Instance()->AddMoney(coinBonus);
  if (buttonClose) buttonClose->AddOnClick([] { Hide(); });
  backButton = buttonClose;
  RewardAds::ShowNative("default", {0.98f, 0.5f}, 1);
}
