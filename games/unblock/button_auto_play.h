#pragma once
// A button that runs the auto-play of the current level, once its hint was paid for.

#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_ButtonAutoPlay : public Component {
 protected:
  void Start() override;
};

}  // namespace Game_UnblockSlide
