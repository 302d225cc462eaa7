#pragma once
// A button that runs the auto-play of the current level.

#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_ButtonAutoPlay : public Component {
 protected:
  void Start() override;
};

}  // namespace Game_UnblockSlide
