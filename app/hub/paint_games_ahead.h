#pragma once
// On the hub: once its first frame is shown, the art that each game's first screens draw is
// painted on a worker while the player looks at the hub, so entering a game does not paint it
// in its first frames. Shown again (back from the unblock screens), it asks again.

#include "platform/engine/game_object.h"

class PaintGamesAhead : public Component {
 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int frames_ = 0;
};
