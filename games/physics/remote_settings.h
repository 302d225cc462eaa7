#pragma once
// The physics game's remote settings; the code defaults when no settings service runs.

#include "config/game_brain_physics_settings.h"

namespace GameBrainPhysics {

class BrainPhysics_RemoteSettingsManager {
 public:
  static GameBrainPhysicsSettings GetSettings();
};

}  // namespace GameBrainPhysics
