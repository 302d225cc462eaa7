#pragma once
// The settings record the shared offers read, taken from the settings service at each use
// (its records are replaced whole when a configuration arrives), or the code defaults while
// no settings service runs.

#include "config/game_settings.h"

class EconomySettings {
 public:
  static const GameSettings& Game();
  // A coin amount drawn from BonusCoinRange; 0 when there is none.
  static int GetRandomBonusCoin();
};
