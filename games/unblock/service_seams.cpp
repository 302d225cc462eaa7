#include "games/unblock/service_seams.h"

namespace Game_UnblockSlide::service_seams {

void OpenHomeScreen() {}
void OpenPlayScreen() {}
void OpenEndScreen(int, int) {}

int CoinPerStar() {
  return 50;
}
void AddMoney(int) {}

}  // namespace Game_UnblockSlide::service_seams
