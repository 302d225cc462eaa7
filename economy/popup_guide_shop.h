#pragma once
// Suggests the shop once per installation, on the TimesPlayToShowGuideShop-th finished level.

class PopupGuideShop {
 public:
  // Finished levels counted this run (not stored).
  static inline int playedTimes = 0;

  static void Show();
};
