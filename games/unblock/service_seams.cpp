#include "games/unblock/service_seams.h"

#include "config/remote_settings_manager.h"
#include "economy/money_manager.h"

namespace Game_UnblockSlide::service_seams {

void OpenHomeScreen() {}
void OpenPlayScreen() {}
void OpenEndScreen(int, int) {}

int CoinPerStar() {
  // The current record at each use: a fetched document replaces it whole.
  if (RemoteSettingsManager* settings = RemoteSettingsManager::Instance()) {
    return settings->GameSettings.CoinPerStar;
  }
  return ::GameSettings{}.CoinPerStar;
}

void AddMoney(int amount) {
  if (MoneyManager* wallet = MoneyManager::Instance()) wallet->AddMoney(amount);
}

}  // namespace Game_UnblockSlide::service_seams
