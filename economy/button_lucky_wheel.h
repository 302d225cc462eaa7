#pragma once
// Opens the lucky wheel when its button is clicked; games place it where they offer the wheel.
// While the button is up, the wheel's pictures are painted and its dialog prepared ahead.

#include "platform/engine/game_object.h"

class ButtonLuckyWheel : public Component {
 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
