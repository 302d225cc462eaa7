#pragma once
// Holds every sound while the application is paused (the window lost focus, the app went to
// the background) and lets it go on when the player is back. One lives with the persistent
// services.

#include "platform/engine/game_object.h"

class ApplicationPauseSound : public Component {
 protected:
  void OnApplicationPause(bool paused) override;
  // a sound held when this goes would stay held
  void OnDestroy() override;
};
