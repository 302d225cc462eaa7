#pragma once
// A button that leads to the promoted game: a click opens its address through the platform's
// opener, and does nothing while no game is chosen.

#include "platform/engine/game_object.h"

class PromotionButton : public Component {
 public:
  void OnClick();

 protected:
  void Start() override;
};
