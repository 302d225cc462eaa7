/*
 * Passes settings through from the settings service, with a fallback for each getter when there is
 * none.
 */
#include "economy/economy_settings.h"

#include "config/remote_settings_manager.h"

const GameSettings& EconomySettings::Game() {
  // Static, so the reference returned stays valid after the call.
  static const GameSettings defaults;
  RemoteSettingsManager* settings = RemoteSettingsManager::Instance();
  return settings ? settings->GameSettings : defaults;
}

int EconomySettings::GetRandomBonusCoin() {
  RemoteSettingsManager* settings = RemoteSettingsManager::Instance();
  return settings ? settings->GetRandomBonusCoin() : 0;
}
