// Plays the first unblock level headless in the real program: from the hub through the home
// screen and the level list, solves it with scripted drags, and goes back to the hub.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics_log.h"
#include "config/game_settings.h"
#include "platform/storage/prefs_store.h"

namespace fs = std::filesystem;

namespace {

TEST(UnblockScenario, LevelOneFromTheHubToTheEndScreenAndBack) {
  fs::path dir = fs::temp_directory_path() / ("pt-unblock-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Pixels of the 540x960 view. Level 1 is a 4x4 board whose cells are 107.6 pixels wide,
  // the lower-left corner at (54.8, 722.3); its solution: block 3 down, block 4 down, the key
  // two cells right into the exit.
  std::ofstream(dir / "play.txt") << "100 click 300 385\n"  // the hub's Unblock card
                                     "140 click 270 630\n"  // Play on the home screen
                                     "230 click 90 265\n"   // level 1 in the list
                                     "340 down 324 561\n"
                                     "342 move 324 615\n"
                                     "344 move 324 669\n"
                                     "346 up 324 669\n"
                                     "370 down 431 561\n"
                                     "372 move 431 615\n"
                                     "374 move 431 669\n"
                                     "376 up 431 669\n"
                                     "400 down 109 453\n"
                                     "402 move 216 453\n"
                                     "404 move 324 453\n"
                                     "406 up 324 453\n"
                                     "560 click 175 580\n"  // "Later" to the shop suggestion
                                     "600 click 270 707\n"  // Home on the end screen
                                     "640 click 88 63\n"    // back to the hub
                                     "680 click 300 610\n"  // the hub answers: Block Puzzle
                                     "740 quit\n";
  std::string command = std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --seed 1" +
                        " --data-dir " + dir.string() + " --script " + (dir / "play.txt").string() +
                        " 2>/dev/null";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  // 4 moves (three drags and the exit) against a 3-step hint: 3 stars, and level 2 unlocked.
  auto prefs = PrefsStore::Open((dir / "prefs.sqlite3").string());
  EXPECT_EQ(
      prefs->GetString("LevelData"),
      R"({"0":{"totalStars":3,"recordMove":4},"1":{"totalStars":0,"recordMove":2147483647}})");
  EXPECT_EQ(prefs->GetInt("MONEY_KEY"), 3 * GameSettings{}.CoinPerStar);
  // The first finished level brought the one-time suggestion to visit the face shop.
  EXPECT_EQ(prefs->GetInt("is_shop_guided"), 1);
  // No video was asked for; the only scene change is the hub's own, after the game.
  EXPECT_EQ(SentEvents(dir), (std::vector<std::string>{"switch_to_Game_BlockPuzzle"}));
  prefs.reset();
  fs::remove_all(dir);
}

}  // namespace
