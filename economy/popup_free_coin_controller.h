#pragma once
// Offers the free-coin popup every TimesPlayToShowBonusMoney-th finished level of the run.

class PopupFreeCoinController {
 public:
  // Finished levels counted this run (not stored).
  static inline int playedTimes = 0;

  static void Show();
};
