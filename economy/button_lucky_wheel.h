#pragma once
// Opens the lucky wheel when its button is clicked; games place it where they offer the wheel.
// While the button is up, the wheel is prepared ahead (WheelOffered).

#include "economy/wheel_offered.h"

class ButtonLuckyWheel : public WheelOffered {
 protected:
  void Start() override;
};
