/*
 * Places a local box in the world by the object's position and scale, ignoring rotation, and
 * compares it with a rectangle axis by axis.
 */
#include "games/unblock/exit_area.h"

namespace Game_UnblockSlide {

bool UnBlock_ExitArea::Overlaps(Vec2 worldMin, Vec2 worldMax) const {
  const Vec3 origin = transform().position();
  const Vec3 scale = transform().lossyScale();
  const Vec2 lo{origin.x + boxMin.x * scale.x, origin.y + boxMin.y * scale.y};
  const Vec2 hi{origin.x + boxMax.x * scale.x, origin.y + boxMax.y * scale.y};
  return worldMin.x < hi.x && lo.x < worldMax.x && worldMin.y < hi.y && lo.y < worldMax.y;
}

}  // namespace Game_UnblockSlide
