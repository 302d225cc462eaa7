/*
 * Shows a star count by first hiding the whole row and then switching on the leading views, so a
 * lower count leaves no earlier star lit.
 */
#include "games/unblock/stars_group.h"

#include <algorithm>

namespace Game_UnblockSlide {

void UnBlock_StarsGroup::EnableStars(int n) {
  DisableAllStars();
  const int shown = std::min(std::clamp(n, 0, 3), static_cast<int>(stars.size()));
  for (int i = 0; i < shown; ++i) {
    if (GameObject* star = stars[i].get()) star->SetActive(true);
  }
}

void UnBlock_StarsGroup::DisableAllStars() {
  for (auto& star : stars) {
    if (star) star->SetActive(false);
  }
}

}  // namespace Game_UnblockSlide
