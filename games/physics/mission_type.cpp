/*
 * Maps each mission type to its name and player text through one table indexed by the enum's
 * value, and finds a type by searching the names.
 */
#include "games/physics/mission_type.h"

#include <array>

namespace GameBrainPhysics {

namespace {

struct MissionWords {
  const char* name;
  const char* text;
};

// Rows must follow the enum's order, since the value is the index: BallTouchBall is 2 and takes
// the third row.
constexpr std::array<MissionWords, kMissionTypeCount> kWords = {{
    {"BallToBucket", "Put the Ball into the Bucket"},
    {"SomeThingToBucket", "Put somethings into bottom of the bucket"},
    {"BallTouchBall", "Make 2 ball touching each other"},
    {"BallTouchWallLeft", "Make the ball touch the left wall"},
    {"BallTouchWallRight", "Make the ball touch the right wall"},
    {"BallTouchWallUp", "Make the ball touch the ceiling"},
    {"BallTouchWallDown", "Make the ball touch the floor"},
}};

}  // namespace

std::string MissionTypeName(MissionType type) {
  int i = static_cast<int>(type);
  // An int-based enum can hold any int, so the range is checked before indexing.
  return i >= 0 && i < kMissionTypeCount ? kWords[i].name : "";
}

std::optional<MissionType> MissionTypeFromName(std::string_view name) {
  for (int i = 0; i < kMissionTypeCount; ++i) {
    if (name == kWords[i].name) return static_cast<MissionType>(i);
  }
  return std::nullopt;
}

std::string MissionText(MissionType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kMissionTypeCount ? kWords[i].text : "";
}

}  // namespace GameBrainPhysics
