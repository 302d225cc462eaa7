#pragma once
// Progress of one physics level.

#include <algorithm>

namespace GameBrainPhysics {

class LevelItem {
 public:
  int Index = 0;  // the level number
  int stars = 0;  // as stored; may lie outside 0..3 in a file

  int Stars() const { return stars; }
  // Only assignments clamp, so a stored value reads back unchanged.
  void SetStars(int value) { stars = std::clamp(value, 0, 3); }
};

}  // namespace GameBrainPhysics
