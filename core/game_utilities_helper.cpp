/*
 * Forwards to LocalWallClockTimeStamp and keeps no clock of its own.
 */
#include "core/game_utilities_helper.h"

#include "core/qor_utilities.h"

int GameUtilitiesHelper::GetCurrentTimeStamp() const { return LocalWallClockTimeStamp(); }
