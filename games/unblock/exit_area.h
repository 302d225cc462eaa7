#pragma once
// The trigger area beyond the exit cell. The key block's controller asks it each frame
// whether the block's body has entered it (the contact rule that lets a block moved by the
// auto-play leave the board).

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace Game_UnblockSlide {

class UnBlock_ExitArea : public Component {
 public:
  // The trigger box in the object's local units, from its lower-left corner.
  Vec2 boxMin{-0.25f, 0.1f};
  Vec2 boxMax{1.0f, 0.9f};

  // Whether the world rectangle [min, max] overlaps the box (touching is not overlapping).
  bool Overlaps(Vec2 worldMin, Vec2 worldMax) const;
};

}  // namespace Game_UnblockSlide
