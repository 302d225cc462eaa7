// The real program, headless, with scripted input: the V key asks for a rewarded video from
// the hub, the sandbox's test ad is drawn over it, and closing it early pays nothing while
// watching it to the end pays once.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/assets/asset_locator.h"

namespace fs = std::filesystem;

namespace {

class ProgramAdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pt-ads-program-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // the shipped configuration, with a 3 second video
    std::ifstream in(AssetLocator::Path("config/app_config.json"));
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(in);
    config["AdSandbox"]["videoSeconds"] = 3;
    std::ofstream(dir / "config.json") << config.dump(2);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the program with this script; returns its log.
  std::string Run(const std::string& script, const std::string& screenshot = "") {
    std::ofstream(dir / "script.txt") << script;
    std::string command =
        std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --seed 1" + " --data-dir " +
        (dir / "data").string() + " --config " + (dir / "config.json").string() + " --script " +
        (dir / "script.txt").string() + (screenshot.empty() ? "" : " --screenshot " + screenshot) +
        " 2>/dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream log(dir / "data" / "puzzle-trio.log");
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }

  static int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }

  fs::path dir;
};

// The colour of one pixel of a PNG, as 0xRRGGBB.
uint32_t Pixel(const fs::path& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return 0xFFFFFFFF;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  uint32_t rgb = (p[0] << 16) | (p[1] << 8) | p[2];
  SDL_FreeSurface(rgba);
  return rgb;
}

TEST_F(ProgramAdTest, TheTestAdIsDrawnOverTheHubWithItsCloseButtonLateAndAway) {
  for (int frame : {200, 240}) {  // 1.33 s and 2 s into the ad
    SCOPED_TRACE(frame);
    fs::path png = dir / ("ad" + std::to_string(frame) + ".png");
    std::string log = Run("120 key v\n" + std::to_string(frame) + " quit\n", png.string());
    EXPECT_EQ(Count(log, "[AdManager]===ShowRewardAd - Google Ads"), 1);
    EXPECT_EQ(Count(log, "reward paid"), 0);  // still playing
    ASSERT_TRUE(fs::exists(png));
    // 540x960: a dark dim at the edge, the white card; the lower middle, where the buttons that
    // open ads are, is card too
    EXPECT_EQ(Pixel(png, 10, 10) & 0xF0F0F0, 0x202030u & 0xF0F0F0);
    EXPECT_EQ(Pixel(png, 270, 600), 0xFFFFFFu);
    EXPECT_EQ(Pixel(png, 200, 700), 0xFFFFFFu);
    // the red close button at the top right shows after a second and a half
    EXPECT_EQ(Pixel(png, 372, 210) == 0xF0566Au, frame == 240);
    fs::remove_all(dir / "data");
  }
}

TEST_F(ProgramAdTest, ClosedEarlyPaysNothingAndSaysSoWatchedToTheEndPaysOnce) {
  // (425, 210) is the ad's close button
  std::string log =
      Run("120 key v\n"
          "122 click 270 700\n"  // a double tap where the buttons that open ads are: nothing
          "150 click 425 210\n"  // too soon: the close button is not there yet
          "230 click 425 210\n"  // under two seconds in: closed early
          "300 key v\n"          // the next video has loaded
          "520 click 425 210\n"  // three and a half seconds in: watched to the end
          "560 quit\n");
  EXPECT_EQ(Count(log, "[AdManager]===ShowRewardAd - Google Ads"), 2) << log;
  EXPECT_EQ(Count(log, "[AdManager]===[Admob] Google Ads: Reward ad closed, request new ad"), 2);
  EXPECT_EQ(Count(log, "[AdManager]===[Admob] Google Ads: Completed reward video!"), 1);
  EXPECT_EQ(Count(log, "Ad sandbox: reward paid (1 this run)"), 1);
  EXPECT_EQ(Count(log, "reward paid"), 1);
  EXPECT_EQ(Count(log, "AdMob sandbox: No reward: the video was closed early"), 1);
}

}  // namespace
