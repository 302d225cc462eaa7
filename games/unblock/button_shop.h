#pragma once
// A button that opens the block-face shop.

#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_ButtonShop : public Component {
 protected:
  void Start() override;
};

}  // namespace Game_UnblockSlide
