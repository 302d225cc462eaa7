// One frame (update and offscreen render) of each screen, as the player meets it: the screen
// is reached with the same input script the screenshot comparison uses, then frames are
// timed one by one (median and p99 counters; run with --benchmark_repetitions for spread).
// A dragged block or piece moves every timed frame; the wheel is timed while it turns, and
// while its dialog opens (from the click: the dialog built, the dim fading in over the screen);
// the level list is timed while it fades in and while it is dragged, the face shop while it
// fades in.
// Each screen at 540x960 and 1080x1920. draw_calls: the median SDL draw calls of a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/program_options.h"
#include "app/scenes.h"
#include "platform/assets/asset_locator.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input_script.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/sprite.h"
#include "platform/services/app_info.h"
#include "platform/storage/player_prefs.h"

namespace fs = std::filesystem;

namespace {

struct ScreenCase {
  // tests/platform/render/screens/<script>.txt (or a path from the source tree's root, such
  // as bench/screens/x), its quit line ignored
  const char* script;
  int firstTimedFrame;
  int timedFrames;
  bool drag = false;  // the pointer is held down: move it back and forth every timed frame
  float dragX = 0, dragY = 0, dragDx = 0, dragDy = 0;  // 540x960 pixels, y down
  // From this frame to the timed ones each frame takes at least 1/60 s, as on a device, so
  // what the game does beside its frames while the player looks at a screen (painting the
  // wheel ahead) has the time it would have; 0: none paced.
  int pacedFrom = 0;
};

// Nearest rank: the smallest value that at least `p` of the values do not exceed, so one slow
// frame among a few dozen shows in p99 rather than being rounded away.
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

std::string ScriptWithoutQuit(const std::string& name) {
  std::ifstream in(name.find('/') == std::string::npos
                       ? std::string(PT_TEST_DATA_DIR) + "/platform/render/screens/" + name + ".txt"
                       : std::string(PT_TEST_DATA_DIR) + "/../" + name + ".txt");
  std::stringstream out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("quit") == std::string::npos) out << line << "\n";
  }
  return out.str();
}

void TimeScreen(benchmark::State& state, const ScreenCase& c) {
  const int width = static_cast<int>(state.range(0));
  const int height = width * 16 / 9;
  Log::SetStderr(false);
  std::string error;
  InputScript script;
  if (!AssetLocator::Locate("", &error) ||
      !script.Parse(ScriptWithoutQuit(c.script), c.script, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::ifstream config(DefaultConfigPath());
  Application::SetConfig(nlohmann::ordered_json::parse(config, nullptr, false));
  std::string folder = c.script;
  std::replace(folder.begin(), folder.end(), '/', '-');
  fs::path dir = fs::temp_directory_path() / ("pt-bench-screen-" + folder);
  fs::remove_all(dir);
  fs::create_directories(dir);
  Application::SetPersistentDataPath(dir.string());
  PlayerPrefs::Open((dir / "prefs.sqlite3").string());
  Audio::Init(true);
  AppInfo::SetRecordOnly(true);
  Input::Reset();    // the last run may have ended with the pointer held down
  Sprites::Clear();  // art drawn by code is made again, as on the player's first visit
  {
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(width, height);
    backend.Attach(engine);
    backend.SetInputSource(
        [&] { script.Feed(Time::frameCount(), Screen::width(), Screen::height()); });
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    while (Time::frameCount() < c.firstTimedFrame) {
      auto begin = std::chrono::steady_clock::now();
      engine.Step();
      if (c.pacedFrom > 0 && Time::frameCount() >= c.pacedFrom)
        std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
    }

    std::vector<double> frameMs, drawCalls;
    int i = 0;
    float k = width / 540.0f;
    for (auto _ : state) {
      if (c.drag) {
        float t = std::sin(static_cast<float>(i++) * 0.2f);
        Input::QueuePointerMove(
            {(c.dragX + c.dragDx * t) * k, height - (c.dragY + c.dragDy * t) * k});
      }
      auto begin = std::chrono::steady_clock::now();
      engine.Step();
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
              .count();
      frameMs.push_back(ms);
      drawCalls.push_back(FrameRenderer::lastDrawCalls());
      state.SetIterationTime(ms / 1000);
    }
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["draw_calls"] = Percentile(drawCalls, 0.5);
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
}

#define SCREEN_BENCHMARK(name, ...)            \
  void BM_##name(benchmark::State& state) {    \
    TimeScreen(state, ScreenCase __VA_ARGS__); \
  }                                            \
  BENCHMARK(BM_##name)                         \
      ->Arg(540)                               \
      ->Arg(1080)                              \
      ->Unit(benchmark::kMillisecond)          \
      ->UseManualTime()                        \
      ->Iterations(ScreenCase __VA_ARGS__.timedFrames)

SCREEN_BENCHMARK(Hub, {"hub", 300, 600});
SCREEN_BENCHMARK(UnblockPlayDragging, {"unblock_play", 344, 600, true, 324, 610, 0, 30});
SCREEN_BENCHMARK(BlockPuzzleDragging, {"block_board", 306, 600, true, 270, 500, 60, 30});
SCREEN_BENCHMARK(FaceShop, {"face_shop", 300, 600});
// the unblock level list fading in over the home, from the Play button's click to rest
SCREEN_BENCHMARK(LevelListFadingIn, {"unblock_levels", 139, 16});
// the block face shop fading in over the unblock home, from the Blocks button's click to rest;
// the home before it (from frame 100) is paced, as the player sees it for 0.65 s before the
// click: the face previews it asks for are painted ahead in that time
SCREEN_BENCHMARK(FaceShopFadingIn, {"face_shop", 139, 16, false, 0, 0, 0, 0, 100});
// the level list held and dragged up and down: every row moves every frame
SCREEN_BENCHMARK(LevelListScrolling,
                 {"bench/screens/level_list_drag", 240, 600, true, 270, 420, 0, 60});
// from the Wheel click's frame (140), so the frame that builds the dialog is counted; the home
// screen before it (from frame 100) is paced, as the player sees it for 0.65 s before the click
SCREEN_BENCHMARK(LuckyWheelOpening, {"lucky_wheel", 139, 22, false, 0, 0, 0, 0, 100});
SCREEN_BENCHMARK(LuckyWheelDialog, {"lucky_wheel", 300, 600});
SCREEN_BENCHMARK(LuckyWheelTurning, {"lucky_wheel_turning", 590, 240});
// each game entered from the hub, from the card's click (frame 100) to rest: the frame that
// builds the game's scene is counted; the hub before it (from frame 40) is paced
SCREEN_BENCHMARK(UnblockEntering, {"unblock_home", 99, 60, false, 0, 0, 0, 0, 40});
SCREEN_BENCHMARK(BlockPuzzleEntering, {"block_home", 99, 60, false, 0, 0, 0, 0, 40});
SCREEN_BENCHMARK(PhysicsEntering, {"physics_level", 99, 60, false, 0, 0, 0, 0, 40});
// the block puzzle home's list of the other games, from the click's frame (300) to rest
SCREEN_BENCHMARK(MoreGamesOpening, {"bench/screens/block_more_games", 299, 22});
// the block puzzle's pause menu, from the click's frame (300) to rest
SCREEN_BENCHMARK(BlockPauseOpening, {"bench/screens/block_pause", 299, 22});
// the rewarded video a hint asks for, from the Hint click's frame (300) to its countdown
SCREEN_BENCHMARK(VideoRewardOpening, {"bench/screens/unblock_hint_video", 299, 22});
SCREEN_BENCHMARK(PhysicsBallRolling, {"bench/screens/physics_play", 320, 120});
// the rewarded video's countdown over the unblock board: one label changes once a second
// (frames 369, 429 and 489) under the dialog's dim
SCREEN_BENCHMARK(VideoCountdown, {"bench/screens/unblock_hint_video", 360, 150});
// the wheel come to rest and its prize popup opening over it, its glow turning
SCREEN_BENCHMARK(WheelPrizeShowing, {"lucky_wheel_turning", 835, 16});
// the coin offer opening over the face shop from a face bought with no coins, and showing
SCREEN_BENCHMARK(FaceShopCoinOffer, {"bench/screens/face_shop_no_coins", 239, 120});
// the physics ball shop, from the Shop click's frame (180) to rest; the game's home before it
// (from frame 155, the welcome gift collected) is paced
SCREEN_BENCHMARK(BallShopOpening, {"physics_shop", 179, 22, false, 0, 0, 0, 0, 155});
// level one won: its end screen, from the frame that opens it (662, the ball come to rest in
// the bucket) to rest; the rolling before it (from frame 600) is paced
SCREEN_BENCHMARK(PhysicsLevelEnd,
                 {"bench/screens/physics_level_end", 661, 40, false, 0, 0, 0, 0, 600});
// the block board started from the pre-game shop's Play, from the click's frame (200) to rest;
// the shop before it (from frame 140) is paced
SCREEN_BENCHMARK(BlockBoardStarting, {"block_board", 199, 40, false, 0, 0, 0, 0, 140});

}  // namespace
