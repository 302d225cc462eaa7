#pragma once
// The block puzzle's remote settings record as in force now (code defaults without a
// settings manager).

#include "config/remote_settings_manager.h"

namespace SGameBlockPuzzle {

inline const GameBlockPuzzleSettings& Settings() {
  static const GameBlockPuzzleSettings defaults;
  RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
  return manager ? manager->GameBlockPuzzleSettings : defaults;
}

}  // namespace SGameBlockPuzzle
