// The bottom banner through the real program: while it shows, the controls under the board
// move above it and the board moves up with them, so nothing a player touches is covered.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "program_run.h"
#include "support/png_image.h"

namespace {

// The first row, counted up from the bottom of the frame, that no longer has the banner's
// colour at the left edge: the banner's top.
int BannerTop(const PngImage& shot) {
  const uint32_t banner = shot.at(4, shot.height - 4);
  int y = shot.height - 1;
  while (y > 0 && shot.Near(4, y, banner, 8)) --y;
  return y + 1;
}

// The lowest row above `below` where column `x` has a pixel for which `match` holds, or -1.
template <class Match>
int LowestAbove(const PngImage& shot, int x, int below, Match match) {
  for (int y = below - 1; y >= 0; --y) {
    if (match(shot.at(x, y))) return y;
  }
  return -1;
}

bool Navy(uint32_t p) {  // the boards' plates, rims and cells
  const int r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return r < 0x70 && g < 0x80 && b < 0xA0 && b > r;
}

// Where a run called `name` keeps its screenshot: its own data folder, removed with it.
std::string Shot(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("pt-" + name + "-" + std::to_string(getpid())) / "banner.png")
      .string();
}

std::string Pref(const ProgramRun& run, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2((run.dir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      }
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close(db);
  return value;
}

TEST(BannerStrip, UnblockFacePickerAndBoardStayClearOfTheBanner) {
  // Pixels of the 540x960 view: the hub's Unblock card, Play, level 1; B shows the sandbox
  // banner; then the second face of the picker where it stands above the banner.
  ProgramRun run("banner-unblock",
                 "100 click 300 385\n"
                 "140 click 270 630\n"
                 "230 click 90 265\n"
                 "300 key b\n"
                 "340 click 305 832\n"
                 "400 quit\n",
                 "--screenshot " + Shot("banner-unblock"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(Pref(run, "CurrentUseItemKey"), "smile") << "the face picker did not take the click";

  PngImage shot((run.dir / "banner.png").string());
  ASSERT_TRUE(shot.loaded());
  const int bannerTop = BannerTop(shot);
  EXPECT_NEAR(bannerTop, 875, 3) << "no banner at the bottom";
  // the Hint button, whole, above the banner
  auto green = [](uint32_t p) { return p == 0x34C18A; };
  const int hintBottom = LowestAbove(shot, 270, bannerTop, green);
  ASSERT_GT(hintBottom, 0) << "no Hint button above the banner";
  int hintTop = hintBottom;
  while (hintTop > 0 && green(shot.at(270, hintTop - 1))) --hintTop;
  EXPECT_GE(hintBottom - hintTop, 60) << "the Hint button is cut";
  // the board's bottom row above the raised buttons, not under them
  const int boardBottom = LowestAbove(shot, 270, hintTop, Navy);
  ASSERT_GT(boardBottom, 0);
  for (int y = boardBottom + 1; y < bannerTop; ++y) {
    ASSERT_FALSE(Navy(shot.at(270, y))) << "board pixels at y " << y << " below its bottom "
                                        << boardBottom << ": something covers the board";
  }
  EXPECT_LT(boardBottom, hintTop - 20);
}

TEST(BannerStrip, BlockPuzzleHoldersAndItemsStayClearOfTheBanner) {
  // The hub's Block Puzzle card, Play on the pre-game shop, then B.
  ProgramRun run("banner-block",
                 "100 click 300 610\n"
                 "200 click 270 762\n"
                 "260 key b\n"
                 "300 quit\n",
                 "--screenshot " + Shot("banner-block"));
  ASSERT_EQ(run.exitCode, 0);
  PngImage shot((run.dir / "banner.png").string());
  ASSERT_TRUE(shot.loaded());
  const int bannerTop = BannerTop(shot);
  EXPECT_NEAR(bannerTop, 875, 3) << "no banner at the bottom";
  // the middle holder's pad whole (1.72 world units, 137 px at the zoom that fits): nothing
  // raised over it, then room for the item bar (buttons of 160 units, 80 px here)
  auto pad = [](uint32_t p) { return PngImage::Close(p, 0xE6ECF5, 6); };
  const int padBottom = LowestAbove(shot, 215, bannerTop, pad);
  ASSERT_GT(padBottom, 0);
  int padTop = padBottom;
  while (padTop > 0 && pad(shot.at(215, padTop - 1))) --padTop;
  EXPECT_GE(padBottom - padTop, 120) << "something covers the holders";
  EXPECT_LT(padBottom, bannerTop - 80) << "the holders leave no room for the item bar";
  // the item bar's coin costs stand above the banner: the four coin icons
  int coins = 0;
  for (int x = 0; x < shot.width; ++x) {
    for (int y = padBottom; y < bannerTop; ++y) {
      if (shot.Near(x, y, 0xFFC53D, 10) && !shot.Near(x - 1, y, 0xFFC53D, 10)) {
        ++coins;
        x += 20;
        break;
      }
    }
  }
  EXPECT_GE(coins, 4) << "item buttons are under the banner";
  // the board stays whole above the holders
  const int boardBottom = LowestAbove(shot, 270, padBottom, Navy);
  EXPECT_GT(boardBottom, 0);
}

}  // namespace
