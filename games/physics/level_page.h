#pragma once
// One stage page of physics levels: whether it is open and the total stars that open it.

namespace GameBrainPhysics {

class LevelPage {
 public:
  bool IsUnlocked = false;
  int RequireStars = 0;
};

}  // namespace GameBrainPhysics
