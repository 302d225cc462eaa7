#pragma once
// The tunable numbers the shared offers read, taken from the current settings records at
// each call (the records are replaced whole when a configuration arrives), with the code
// defaults while no settings service runs.

class EconomySettings {
 public:
  static int CostLuckySpin();
  static int LuckySpinFreeMax();
  static float IntervalFreeGiftBox();
  static int FreeCoinGiftBox();
  static int TimesPlayToShowBonusMoney();
  static int TimesPlayToShowGuideShop();
  static int TotalPlayTimesToStartAskRate();
  static int PlayTimesAskForRate();
  // A coin amount drawn from the configured choices; 0 when there are none.
  static int GetRandomBonusCoin();
};
