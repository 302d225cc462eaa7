#pragma once
// On a button that opens the lucky wheel (a home's Wheel, a shop row's Spin): while it is up,
// the wheel's pictures are painted and its dialog is prepared ahead, so that opening it does
// not make them in its first frame. A screen hidden under another (the home under a level)
// lets go of what it had made ahead.

#include "platform/engine/game_object.h"

class WheelOffered : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
