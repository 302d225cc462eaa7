#pragma once
// What completes a physics level, and the words that tell the player.

#include <optional>
#include <string>
#include <string_view>

namespace GameBrainPhysics {

enum class MissionType : int {
  BallToBucket = 0,
  SomeThingToBucket = 1,
  BallTouchBall = 2,
  BallTouchWallLeft = 3,
  BallTouchWallRight = 4,
  BallTouchWallUp = 5,
  BallTouchWallDown = 6,
};

inline constexpr int kMissionTypeCount = 7;

// The member name, which is also the settings key of the mission's objective screen.
std::string MissionTypeName(MissionType type);
std::optional<MissionType> MissionTypeFromName(std::string_view name);
// The mission text as written; any other value gives an empty text.
std::string MissionText(MissionType type);

}  // namespace GameBrainPhysics
