#pragma once
// Time stamps and time texts shared by the services.

#include <string>

class QorUtilities {
 public:
  static QorUtilities* Instance();

  // Local wall-clock seconds since 1970-01-01 00:00, read as if the local time were UTC
  // (no time-zone correction), fraction dropped.
  int GetCurrentTimeStamp() const;
  // "MM:SS" with minutes = totalSeconds / 60 and seconds = totalSeconds % 60; 6000 -> "100:00".
  std::string GetTimeText(int totalSeconds) const;
};

int LocalWallClockTimeStamp();
