/*
 * Gives the pen its distance and angle sums through one shared object.
 */
#include "games/physics/space_helper.h"

#include <cmath>

namespace GameBrainPhysics {

BrainPhysics_Qor_SpaceHelper* BrainPhysics_Qor_SpaceHelper::Instance() {
  static BrainPhysics_Qor_SpaceHelper instance;  // stateless, so one for the process is safe
  return &instance;
}

float BrainPhysics_Qor_SpaceHelper::GetDistance(float x1, float y1, float x2, float y2) const {
  // From (0,0) to (3,4) this is 7, not 5, so thresholds must be chosen for this measure.
  return std::fabs(x1 - x2) + std::fabs(y1 - y2);
}

float BrainPhysics_Qor_SpaceHelper::GetAngleBetweenTwoPoint(float x1, float y1, float x2,
                                                            float y2) const {
  // The factor turns radians into degrees. Results run from -180 to 180: straight up is 90, and
  // two equal points give 0.
  return std::atan2(y2 - y1, x2 - x1) * 57.29578f;
}

}  // namespace GameBrainPhysics
