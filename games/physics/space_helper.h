#pragma once
// Distances and angles of the pen.

namespace GameBrainPhysics {

class BrainPhysics_Qor_SpaceHelper {
 public:
  static BrainPhysics_Qor_SpaceHelper* Instance();
  // |x1 - x2| + |y1 - y2|: cheaper than the straight line and what the pen's spacing uses.
  float GetDistance(float x1, float y1, float x2, float y2) const;
  // Direction from the first point to the second, in degrees.
  float GetAngleBetweenTwoPoint(float x1, float y1, float x2, float y2) const;
};

}  // namespace GameBrainPhysics
