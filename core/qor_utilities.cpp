#include "core/qor_utilities.h"

#include <cstdio>
#include <ctime>

QorUtilities* QorUtilities::Instance() {
  static QorUtilities instance;
  return &instance;
}

int LocalWallClockTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // timegm reads the broken-down local time as UTC, which drops the zone offset on purpose.
  return static_cast<int>(timegm(&local));
}

int QorUtilities::GetCurrentTimeStamp() const { return LocalWallClockTimeStamp(); }

std::string QorUtilities::GetTimeText(int totalSeconds) const {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", totalSeconds / 60, totalSeconds % 60);
  return text;
}
