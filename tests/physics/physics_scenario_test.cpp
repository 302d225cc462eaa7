// Plays the physics game headless in the real program, the way a player does: from the hub
// to the level selection, a level completed with a scripted stroke from its hint, a page
// unlocked with a video, a ball bought in the shop, a level of that page played; after a
// restart all of it is still there.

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
#include "platform/assets/asset_locator.h"
#include "platform/storage/player_prefs.h"

namespace fs = std::filesystem;

namespace GameBrainPhysics {
namespace {

// The 540x960 view shows 21.6 world units of height around the board's centre.
constexpr float kPixelsPerUnit = 960 / 21.6f;

// Where the screens' buttons are at 540x960.
constexpr const char* kHubPhysicsCard = "300 835";
constexpr const char* kCollectWelcomeGift = "270 625";
constexpr const char* kHomePlay = "270 670";
constexpr const char* kHomeShop = "105 845";
constexpr const char* kNextPage = "465 825";
constexpr const char* kSelectionBack = "270 825";
constexpr const char* kFirstLevelButton = "125 280";
constexpr const char* kWatchVideoToUnlock = "270 607";
constexpr const char* kPopupOk = "365 575";
constexpr const char* kObjectiveOk = "270 605";
constexpr const char* kEndNextLevel = "270 610";
constexpr const char* kShopBuyStripes = "110 557";  // the 500-coin ball
constexpr const char* kRewardClaim = "270 655";
constexpr const char* kShopClose = "270 855";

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

// The level's hint strokes drawn from `frame` on, each pressed, dragged and released.
int DrawHint(std::ostringstream& script, const LevelTemplate& level, int frame) {
  for (const LevelHint& hint : level.hints) {
    const auto& points = hint.hintPositions;
    script << frame++ << " down " << Pixel(points[0]) << "\n";
    for (size_t p = 1; p < points.size(); ++p) {
      for (int i = 1; i <= 12; ++i) {
        script << frame++ << " move "
               << Pixel(points[p - 1] + (points[p] - points[p - 1]) * (i / 12.0f)) << "\n";
      }
    }
    script << frame++ << " up " << Pixel(points.back()) << "\n";
    frame += 5;
  }
  return frame;
}

class PhysicsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pt-physics-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // the shipped configuration, with short videos that play to their end by themselves
    std::ifstream in(AssetLocator::Path("config/app_config.json"));
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(in);
    auto& sandbox = config["AdSandbox"];
    sandbox["loadDelay"] = 0.1;
    sandbox["videoSeconds"] = 0.5;
    sandbox["interstitialSeconds"] = 0.5;
    sandbox["autoClose"] = true;
    sandbox["Unity"] = {{"loadDelay", 0.1}};
    sandbox["IronSource"] = {{"loadDelay", 0.1}};
    std::ofstream(dir / "config.json") << config.dump(2);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with this script; its log.
  std::string Run(const std::string& name, const std::string& script) {
    std::ofstream(dir / (name + ".txt")) << script;
    std::string command =
        std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --seed 1" + " --data-dir " +
        (dir / "data").string() + " --config " + (dir / "config.json").string() + " --script " +
        (dir / (name + ".txt")).string() + " 2>" + (dir / (name + ".log")).string();
    EXPECT_EQ(RunCommand(command), 0) << command;
    return ReadAll(dir / (name + ".log"));
  }

  nlohmann::json Progress() {
    EXPECT_EQ(
        RunCommand(std::string(PT_BINARY_DIR) + "/puzzle-trio-tool gamedata read " +
                   (dir / "data" / "GameData.dat").string() + " > " + (dir / "read.json").string()),
        0);
    return nlohmann::json::parse(ReadAll(dir / "read.json"));
  }

  fs::path dir;
};

std::optional<LevelTemplate> ShippedLevel(size_t index) {
  std::string error;
  auto level = ReadLevelTemplate(ShippedLevelFiles().at(index), &error);
  EXPECT_TRUE(level.has_value()) << error;
  return level;
}

TEST_F(PhysicsScenario, LevelOneFromTheSelectionToTheEndScreenAndItsStarsAfterARestart) {
  auto level = ShippedLevel(0);
  ASSERT_TRUE(level);
  std::ostringstream script;
  script << "100 click " << kHubPhysicsCard << "\n150 click " << kCollectWelcomeGift
         << "\n180 click " << kHomePlay << "\n220 click " << kFirstLevelButton << "\n260 click "
         << kObjectiveOk << "\n";
  int end = DrawHint(script, *level, 300);
  script << end + 430 << " click " << kEndNextLevel << "\n" << end + 490 << " quit\n";
  std::string first = Run("first", script.str());
  EXPECT_NE(first.find("Finish mission in: 1 lines"), std::string::npos) << first;
  EXPECT_NE(first.find("Show End game UI"), std::string::npos);
  EXPECT_NE(first.find("Physics level played: 1"), std::string::npos);  // the next level

  // a restart: the first level's button shows it played, and the file keeps the stars
  std::ostringstream again;
  again << "100 click " << kHubPhysicsCard << "\n150 click " << kCollectWelcomeGift
        << "\n180 click " << kHomePlay << "\n220 quit\n";
  std::string second = Run("second", again.str());
  EXPECT_EQ(second.find("Physics level played"), std::string::npos) << second;
  auto data = Progress();
  ASSERT_EQ(data["levelItems"].size(), static_cast<size_t>(ShippedLevelFiles().size()));
  EXPECT_EQ(data["levelItems"][0]["stars"], 3);
  EXPECT_EQ(data["levelItems"][1]["stars"], 0);
  EXPECT_EQ(data["levelPages"][0]["IsUnlocked"], true);
}

TEST_F(PhysicsScenario, PageTwoUnlockedWithAVideoABallBoughtAndALevelPlayedAllKept) {
  auto level = ShippedLevel(12);  // the first level of page 2
  ASSERT_TRUE(level);
  std::ostringstream script;
  script << "100 click " << kHubPhysicsCard << "\n150 click " << kCollectWelcomeGift
         << "\n180 click " << kHomePlay << "\n220 click " << kNextPage << "\n260 click "
         << kWatchVideoToUnlock << "\n320 click " << kPopupOk << "\n340 click " << kSelectionBack
         << "\n360 click " << kHomeShop << "\n380 click " << kShopBuyStripes << "\n440 click "
         << kRewardClaim << "\n470 click " << kShopClose << "\n500 click " << kHomePlay
         << "\n530 click " << kNextPage << "\n560 click " << kFirstLevelButton << "\n600 click "
         << kObjectiveOk << "\n";
  int end = DrawHint(script, *level, 640);
  script << end + 480 << " quit\n";
  std::string first = Run("first", script.str());
  EXPECT_NE(first.find("Message: Stage Unlocked!!!"), std::string::npos) << first;
  EXPECT_NE(first.find("Physics level played: 12"), std::string::npos) << first;
  EXPECT_NE(first.find("Show End game UI"), std::string::npos) << first;

  auto data = Progress();
  EXPECT_EQ(data["levelPages"][1]["IsUnlocked"], true);
  EXPECT_EQ(data["levelPages"][2]["IsUnlocked"], false);
  int stars = data["levelItems"][12]["stars"];
  EXPECT_GE(stars, 1);
  PlayerPrefs::Open((dir / "data" / "prefs.sqlite3").string());
  // 2000 welcome coins, less the 500 ball, plus the level's coins
  static const int kLevelCoins[] = {0, 100, 200, 600};
  EXPECT_EQ(PlayerPrefs::GetInt("MONEY_KEY"), 1500 + kLevelCoins[stars]);
  PlayerPrefs::Close();

  // a restart: page 2 still opens its level, and the bought ball is still the one in use
  std::ostringstream again;
  again << "100 click " << kHubPhysicsCard << "\n150 click " << kCollectWelcomeGift
        << "\n180 click " << kHomePlay << "\n220 click " << kNextPage << "\n260 click "
        << kFirstLevelButton << "\n300 quit\n";
  std::string second = Run("second", again.str());
  EXPECT_NE(second.find("Physics level played: 12"), std::string::npos) << second;
  EXPECT_EQ(second.find("Next level is locked!"), std::string::npos);
  PlayerPrefs::Open((dir / "data" / "prefs.sqlite3").string());
  EXPECT_EQ(PlayerPrefs::GetString("BALL_CURRENT_USE"), "ball_stripes");
  EXPECT_EQ(PlayerPrefs::GetString("BALLS_BOUGHT_DATA"),
            R"(["ball_red","ball_blue","ball_stripes"])");
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace GameBrainPhysics
