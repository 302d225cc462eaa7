#pragma once
// A row of up to three star views showing a level's stars.

#include <vector>

#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_StarsGroup : public Component {
 public:
  std::vector<Handle<GameObject>> stars;

  // Shows the first min(max(n, 0), 3) stars and hides the others.
  void EnableStars(int n);
  void DisableAllStars();
};

}  // namespace Game_UnblockSlide
