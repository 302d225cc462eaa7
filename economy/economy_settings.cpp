#include "economy/economy_settings.h"

int EconomySettings::CostLuckySpin() {
  return 1000;
}
int EconomySettings::LuckySpinFreeMax() {
  return 5;
}
float EconomySettings::IntervalFreeGiftBox() {
  return 35;
}
int EconomySettings::FreeCoinGiftBox() {
  return 1000;
}
int EconomySettings::TimesPlayToShowBonusMoney() {
  return 3;
}
int EconomySettings::TimesPlayToShowGuideShop() {
  return 1;
}
int EconomySettings::TotalPlayTimesToStartAskRate() {
  return 10;
}
int EconomySettings::PlayTimesAskForRate() {
  return 3;
}
int EconomySettings::GetRandomBonusCoin() {
  return 0;
}
