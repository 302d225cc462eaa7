/*
 * Keeps the values as public fields with defaults and exposes them through VisitFields, which
 * json_record uses to fill a fresh record or to write one out. Since the fresh record replaces the
 * old one as a whole, a document must repeat each value that is to differ from the defaults.
 */
#pragma once
// Settings of the unblock game and the shared economy.

#include <optional>
#include <vector>

#include "config/json_record.h"

class GameSettings {
 public:
  bool Ad_UseUnityAdsFirst = false;
  int CostLuckySpin = 1000;
  int LuckySpinFreeMax = 5;
  float IntervalFreeGiftBox = 35;
  int FreeCoinGiftBox = 1000;
  // Neither the length nor the order of this list is checked on reading, only its elements.
  std::optional<std::vector<int>> BonusCoinRange;
  int CostBuyHints = 1000;
  int PlayTimesPerFullAd = 2;
  int TotalPlayTimesToStartAskRate = 10;
  int PlayTimesAskForRate = 3;
  int CoinPerStar = 50;
  int TimesPlayToShowBonusMoney = 3;
  int BonusCoinPlay = 1500;
  int TimesPlayToShowGuideShop = 1;

  // The strings are the JSON keys; changing one makes documents using the old key fall back to the
  // default, because unknown members are ignored without an error.
  template <class V>
  void VisitFields(V&& v) {
    v("Ad_UseUnityAdsFirst", Ad_UseUnityAdsFirst);
    v("CostLuckySpin", CostLuckySpin, json_record::kAmount);
    v("LuckySpinFreeMax", LuckySpinFreeMax, json_record::kCount);
    v("IntervalFreeGiftBox", IntervalFreeGiftBox, json_record::kSeconds);
    v("FreeCoinGiftBox", FreeCoinGiftBox, json_record::kAmount);
    v("BonusCoinRange", BonusCoinRange, json_record::kAmount);
    v("CostBuyHints", CostBuyHints, json_record::kAmount);
    v("PlayTimesPerFullAd", PlayTimesPerFullAd, json_record::kCount);
    v("TotalPlayTimesToStartAskRate", TotalPlayTimesToStartAskRate, json_record::kCount);
    v("PlayTimesAskForRate", PlayTimesAskForRate, json_record::kCount);
    v("CoinPerStar", CoinPerStar, json_record::kAmount);
    v("TimesPlayToShowBonusMoney", TimesPlayToShowBonusMoney, json_record::kCount);
    v("BonusCoinPlay", BonusCoinPlay, json_record::kAmount);
    v("TimesPlayToShowGuideShop", TimesPlayToShowGuideShop, json_record::kCount);
  }
};
