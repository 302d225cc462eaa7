#pragma once
// A button that opens the block-face shop. While it is up, the shop is prepared ahead, so
// that opening it does not make its pictures and text in its first frame.

#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_ButtonShop : public Component {
 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Game_UnblockSlide
