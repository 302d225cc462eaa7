// Every shipped level is a puzzle: its hint strokes, replayed through the real pen, complete
// it within the time bound, the same on two runs, and neither no stroke nor a scribble does.

#include <gtest/gtest.h>

#include <set>

#include "games/physics/level_generator.h"
#include "games/physics/level_template.h"
#include "games/physics/level_verifier.h"
#include "platform/engine/log.h"

namespace GameBrainPhysics {
namespace {

TEST(PhysicsContent, EveryLevelIsSolvedByItsHintAndByNothingLess) {
  Log::SetStderr(false);
  int count = ShippedLevelCount();
  EXPECT_GE(count, 60);
  for (int level = 0; level < count; ++level) {
    LevelVerdict verdict = VerifyLevel(level);
    EXPECT_TRUE(verdict.passed) << DescribeVerdict(verdict);
    EXPECT_TRUE(verdict.hint.completed && verdict.hint.seconds <= VerifyOptions{}.timeLimit)
        << DescribeVerdict(verdict);
  }
  Log::SetStderr(true);
}

TEST(PhysicsContent, TheCatalogueCoversEveryMissionType) {
  std::set<MissionType> types;
  for (const std::string& file : ShippedLevelFiles()) {
    std::string error;
    auto level = ReadLevelTemplate(file, &error);
    ASSERT_TRUE(level.has_value()) << file << ": " << error;
    types.insert(level->missionType);
  }
  EXPECT_EQ(types.size(), static_cast<size_t>(kMissionTypeCount));
}

}  // namespace
}  // namespace GameBrainPhysics
