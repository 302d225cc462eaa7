#pragma once
// Settings of the unblock game and the shared economy.

#include <optional>
#include <vector>

class GameSettings {
 public:
  bool Ad_UseUnityAdsFirst = false;
  int CostLuckySpin = 1000;
  int LuckySpinFreeMax = 5;
  float IntervalFreeGiftBox = 35;
  int FreeCoinGiftBox = 1000;
  std::optional<std::vector<int>> BonusCoinRange;
  int CostBuyHints = 1000;
  int PlayTimesPerFullAd = 2;
  int TotalPlayTimesToStartAskRate = 10;
  int PlayTimesAskForRate = 3;
  int CoinPerStar = 50;
  int TimesPlayToShowBonusMoney = 3;
  int BonusCoinPlay = 1500;
  int TimesPlayToShowGuideShop = 1;

  template <class V>
  void VisitFields(V&& v) {
    v("Ad_UseUnityAdsFirst", Ad_UseUnityAdsFirst);
    v("CostLuckySpin", CostLuckySpin);
    v("LuckySpinFreeMax", LuckySpinFreeMax);
    v("IntervalFreeGiftBox", IntervalFreeGiftBox);
    v("FreeCoinGiftBox", FreeCoinGiftBox);
    v("BonusCoinRange", BonusCoinRange);
    v("CostBuyHints", CostBuyHints);
    v("PlayTimesPerFullAd", PlayTimesPerFullAd);
    v("TotalPlayTimesToStartAskRate", TotalPlayTimesToStartAskRate);
    v("PlayTimesAskForRate", PlayTimesAskForRate);
    v("CoinPerStar", CoinPerStar);
    v("TimesPlayToShowBonusMoney", TimesPlayToShowBonusMoney);
    v("BonusCoinPlay", BonusCoinPlay);
    v("TimesPlayToShowGuideShop", TimesPlayToShowGuideShop);
  }
};
