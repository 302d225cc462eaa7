#pragma once
// A button that opens the application's store page; it does not count as rating.

#include "platform/engine/game_object.h"

class ButtonRate : public Component {
 protected:
  void Start() override;
};
