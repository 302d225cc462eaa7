// Plays physics level 1 headless in the real program: from the hub into the level, a scripted
// stroke from its hint completes it, the end screen's next level starts level 2, and after a
// restart the progress file still holds the stars and play resumes at level 2.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "games/physics/level_generator.h"
#include "games/physics/level_template.h"

namespace fs = std::filesystem;

namespace GameBrainPhysics {
namespace {

// The 540x960 view shows 21.6 world units of height around the board's centre.
constexpr float kPixelsPerUnit = 960 / 21.6f;

std::string Pixel(Vec2 world) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f", 270 + world.x * kPixelsPerUnit,
                480 - world.y * kPixelsPerUnit);
  return text;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

int RunCommand(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PhysicsScenario, LevelOneFromTheHubToTheEndScreenAndItsStarsAfterARestart) {
  fs::path dir = fs::temp_directory_path() / ("pt-physics-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string error;
  auto level = ReadLevelTemplate(ShippedLevelFiles().at(0), &error);
  ASSERT_TRUE(level.has_value()) << error;
  ASSERT_EQ(level->hints.size(), 1u);
  const auto& hint = level->hints[0].hintPositions;
  ASSERT_EQ(hint.size(), 2u);

  // the stroke: pressed at the hint's first point, dragged in twelve moves, released
  std::ostringstream script;
  script << "100 click 300 835\n"   // the hub's Physics Draw card
            "150 click 270 670\n";  // Play on the game's home screen
  script << "200 down " << Pixel(hint[0]) << "\n";
  for (int i = 1; i <= 12; ++i) {
    script << 200 + i << " move " << Pixel(hint[0] + (hint[1] - hint[0]) * (i / 12.0f)) << "\n";
  }
  script << "214 up " << Pixel(hint[1]) << "\n"
         << "640 click 270 565\n"  // Next level on the end screen
            "700 quit\n";
  std::ofstream(dir / "play.txt") << script.str();
  std::string program = std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --seed 1" +
                        " --data-dir " + dir.string();
  ASSERT_EQ(RunCommand(program + " --script " + (dir / "play.txt").string() + " 2>" +
                       (dir / "first.log").string()),
            0);
  std::string first = ReadAll(dir / "first.log");
  EXPECT_NE(first.find("Finish mission in: 1 lines"), std::string::npos) << first;
  EXPECT_NE(first.find("Show End game UI"), std::string::npos);
  EXPECT_NE(first.find("Physics level played: 1"), std::string::npos);  // the next level

  // a restart into the game: play picks up at level 2, and the file keeps the stars
  std::ofstream(dir / "again.txt") << "100 click 300 835\n150 click 270 670\n200 quit\n";
  ASSERT_EQ(RunCommand(program + " --script " + (dir / "again.txt").string() + " 2>" +
                       (dir / "second.log").string()),
            0);
  std::string second = ReadAll(dir / "second.log");
  EXPECT_NE(second.find("Physics level played: 1"), std::string::npos) << second;
  EXPECT_EQ(second.find("Physics level played: 0"), std::string::npos);

  ASSERT_EQ(RunCommand(std::string(PT_BINARY_DIR) + "/puzzle-trio-tool gamedata read " +
                       (dir / "GameData.dat").string() + " > " + (dir / "read.json").string()),
            0);
  auto data = nlohmann::json::parse(ReadAll(dir / "read.json"));
  ASSERT_EQ(data["levelItems"].size(), static_cast<size_t>(ShippedLevelFiles().size()));
  EXPECT_EQ(data["levelItems"][0]["stars"], 3);
  EXPECT_EQ(data["levelItems"][1]["stars"], 0);
  EXPECT_EQ(data["levelPages"][0]["IsUnlocked"], true);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace GameBrainPhysics
