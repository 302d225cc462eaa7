#pragma once

#include "core/singleton.h"

class GameUtilitiesHelper : public Singleton<GameUtilitiesHelper> {
 public:
  // The same clock as QorUtilities::GetCurrentTimeStamp.
  int GetCurrentTimeStamp() const;
};
