#pragma once
// Opens the lucky wheel when its button is clicked; games place it where they offer the wheel.

#include "platform/engine/game_object.h"

class ButtonLuckyWheel : public Component {
 protected:
  void Start() override;
};
