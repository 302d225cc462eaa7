#pragma once
// On a screen that leads to art drawn by code: once the screen's first frame is shown, asks
// for that art to be painted on a worker while the player looks at the screen, so the screen
// that shows it does not paint it in its first frames. Shown again, it asks again (art
// already drawn is not painted twice).

#include <functional>

#include "platform/engine/game_object.h"

class PaintArtAhead : public Component {
 public:
  // Names the art and calls PaintAhead::Request for it.
  std::function<void()> request;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int frames_ = 0;
};
