// A whole block puzzle game in the real program, headless and seeded: Play, scripted drags
// along the top row (one of them clears it), the out-of-moves shortcut, no rescue, no
// revive, the game-over screen. Then the store, and a second run that must keep it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/storage/prefs_store.h"

namespace fs = std::filesystem;

namespace {

// Pixels (from the top left of the 540x960 view) of a world point: 5.35 units above and
// below the centre.
std::string Pixel(float x, float y) {
  const float perUnit = 480 / 5.35f;
  std::ostringstream out;
  out << std::lround(270 + x * perUnit) << " " << std::lround(480 - y * perUnit);
  return out.str();
}

int RunGame(const fs::path& dir, const std::string& args) {
  const std::string command = std::string(PT_BINARY_DIR) +
                              "/puzzle-trio --headless --seed 6 --scene Game_BlockPuzzle" +
                              " --data-dir " + dir.string() + " " + args + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BlockPuzzleScenario, AWholeGameToGameOverAndARestartKeepsWhatItStored) {
  const fs::path dir = fs::temp_directory_path() / ("pt-blockpuzzle-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream script(dir / "game.txt");
  script << "30 click 270 760\n";  // Play in the pre-game shop
  // Each holder's piece, in turn, to each node of the top row: the piece's first cell over
  // the node (the dragged piece floats a unit above the finger). Pieces that do not fit
  // there fly back.
  int frame = 60;
  for (int column = 0; column < 8; ++column) {
    for (int slot = 0; slot < 3; ++slot) {
      const std::string from = Pixel(1.85f * static_cast<float>(slot - 1), -3.2f);
      const std::string to = Pixel(-2.31f + 0.66f * static_cast<float>(column), 3.03f - 1.0f);
      script << frame << " down " << from << "\n"
             << frame + 2 << " move " << to << "\n"
             << frame + 3 << " up " << to << "\n";
      frame += 9;
    }
  }
  script << frame + 10 << " key f3\n"          // out of moves now
         << frame + 30 << " click 270 900\n"   // "No thanks" to the rescue
         << frame + 190 << " click 270 650\n"  // "No thanks" to the revive offer
         << frame + 260 << " quit\n";
  script.close();
  ASSERT_EQ(RunGame(dir, "--script " + (dir / "game.txt").string()), 0);

  auto read = [&] { return PrefsStore::Open((dir / "prefs.sqlite3").string()); };
  {
    auto prefs = read();
    EXPECT_EQ(prefs->GetInt("PLAY_TIMES"), 1);
    // With this seed and the shipped deal the drags place 38 cells' worth of points and
    // clear the top row (8 cells); a new deal list changes these figures.
    EXPECT_EQ(prefs->GetInt("BEST_SCORE"), 38);
    EXPECT_EQ(prefs->GetInt("MONEY_KEY"), 8 * 5);
    EXPECT_EQ(prefs->GetInt("ShopItemBomb"), 2);
    EXPECT_EQ(prefs->GetInt("IS_FIRST_TIME_PLAY", 1), 0);
  }
  // A second start: nothing is lost, and the first-time gift does not come again.
  ASSERT_EQ(RunGame(dir, "--frames 30"), 0);
  {
    auto prefs = read();
    EXPECT_EQ(prefs->GetInt("PLAY_TIMES"), 1);
    EXPECT_EQ(prefs->GetInt("BEST_SCORE"), 38);
    EXPECT_EQ(prefs->GetInt("MONEY_KEY"), 40);
    EXPECT_EQ(prefs->GetInt("ShopItemBomb"), 2);
    EXPECT_EQ(prefs->GetString("BlockPuzzle_ItemsBoughtKey"),
              R"(["skin_classic","skin_ocean","skin_candy"])");
  }
  fs::remove_all(dir);
}

}  // namespace
