#pragma once
// The record on the root object of every level: the hint strokes and the level's settings.

#include <vector>

#include "games/physics/mission_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace GameBrainPhysics {

// One hint stroke: its corner points in the hint layer's local coordinates.
struct LevelHint {
  std::vector<Vec2> hintPositions;
};

class LevelModel : public Component {
 public:
  std::vector<LevelHint> hints;  // one solution, in drawing order
  bool IsEnablePhysicBeforeDraw = false;
  bool IsEnableFloor = true;
  float goalTime = 0;  // seconds
  MissionType missionType = MissionType::BallToBucket;

  // The line goal is the number of hint strokes.
  int GoalLines() const { return static_cast<int>(hints.size()); }
};

}  // namespace GameBrainPhysics
