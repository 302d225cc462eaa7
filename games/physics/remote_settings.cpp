/*
 * Returns a copy of the settings held by the settings service, or default-built ones when there is
 * no service.
 */
#include "games/physics/remote_settings.h"

#include "config/remote_settings_manager.h"

namespace GameBrainPhysics {

GameBrainPhysicsSettings BrainPhysics_RemoteSettingsManager::GetSettings() {
  if (RemoteSettingsManager* remote = RemoteSettingsManager::Instance()) {
    return remote->GameBrainPhysicsSettings;
  }
  return {};
}

}  // namespace GameBrainPhysics
