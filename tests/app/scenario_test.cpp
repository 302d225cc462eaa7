// Plays the program headless with scripted clicks: loader, hub, each game's scene and back.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics_log.h"

namespace fs = std::filesystem;

namespace {

// Distinct colours in the image: a blank or single-colour frame has one or two.
size_t DistinctColours(const fs::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::set<uint32_t> colours;
  for (int y = 0; y < rgba->h; y += 3) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                  y * rgba->pitch);
    for (int x = 0; x < rgba->w; x += 3) colours.insert(row[x]);
  }
  SDL_FreeSurface(rgba);
  return colours.size();
}

TEST(Scenario, FromTheLoaderThroughEveryGameSceneAndBack) {
  fs::path dir = fs::temp_directory_path() / ("pt-scenario-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Positions in pixels of the 540x960 view: the hub's Play buttons and the game scenes'
  // "Back to hub" button (the block puzzle opens on its pre-game shop: Home first).
  std::ofstream(dir / "tour.txt") << "# loader -> hub after about a second\n"
                                     "100 click 300 610\n"   // Block Puzzle
                                     "150 click 120 820\n"   // Home
                                     "170 click 270 760\n"   // back to the hub
                                     "220 click 300 835\n"   // Physics Draw
                                     "250 click 270 625\n"   // its welcome gift
                                     "280 click 270 760\n"   // back to the hub
                                     "330 quit\n";
  std::string command = std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --seed 1" +
                        " --data-dir " + dir.string() + " --script " +
                        (dir / "tour.txt").string() + " --screenshot " +
                        (dir / "hub.png").string() + " 2>/dev/null";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(SentEvents(dir),
            (std::vector<std::string>{"switch_to_Game_BlockPuzzle", "switch_to_Scene_StartGame",
                                      "switch_to_Game_BrainPhysics",
                                      "ChooseBall",  // the first free ball
                                      "switch_to_Scene_StartGame"}));
  EXPECT_GT(DistinctColours(dir / "hub.png"), 20u);
  fs::remove_all(dir);
}

}  // namespace
