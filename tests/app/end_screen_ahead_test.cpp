// The physics end screen prepared in the half second before it opens: the work gets done
// without opening it, its opening frames are the same pixels whether it was done or not, and
// what it holds goes once it is up.

#include "app/scenes/physics/end_screen_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "app/scenes/physics/physics_screens.h"
#include "games/physics/popup_bonus_money.h"
#include "platform/audio/audio.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/rgba_image.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "platform/storage/player_prefs.h"
#include "support/shipped_config.h"

namespace fs = std::filesystem;
using GameBrainPhysics::BrainPhysics_PopupBonusMoneyReward;
using physics_scene::EndScreenAhead;

namespace {

constexpr int kFramesCompared = 12;
// level one from the hub, its hint stroke drawn, the ball rolling along it into the bucket
constexpr const char* kScript =
    "100 click 300 835\n150 click 270 625\n180 click 270 670\n220 click 125 280\n260 click 270 605\n300 down 238.9 422.2\n301 move 247.1 422.2\n302 move 255.2 422.2\n303 move 263.4 422.2\n304 move 271.5 422.2\n305 move 279.6 422.2\n306 move 287.8 422.2\n307 move 295.9 422.2\n308 move 304.1 422.2\n309 move 312.2 422.2\n310 move 320.4 422.2\n311 move 328.5 422.2\n312 move 336.7 422.2\n313 up 336.7 422.2\n";

constexpr int kStrokeDrawn = 320;

enum class Ahead { Done, Suppressed };

// The end screen when it is up.
bool EndScreenUp() {
  for (Scene* scene : SceneManager::GetLoadedScenes()) {
    for (const auto& root : scene->roots()) {
      if (root->name() == "PhysicsEnding" && root->activeSelf()) return true;
    }
  }
  return false;
}

// Plays level one to its end; the frames from the end screen's first on.
std::vector<RgbaImage> OpeningFrames(Ahead ahead, int width) {
  Log::SetStderr(false);
  const fs::path dir =
      fs::temp_directory_path() / ("pt-end-screen-ahead-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Application::SetConfig(ShippedConfig());
  Application::SetPersistentDataPath(dir.string());
  PlayerPrefs::Open((dir / "prefs.sqlite3").string());
  Audio::Init(true);
  Input::Reset();
  Sprites::Clear();  // art drawn by code made again, as on a first visit
  ScaledTextures::Clear();
  physics_scene::PhysicsScreens::IsShowedSplash = false;  // the welcome gift, as the script expects
  // the bonus coins offer goes by the wall clock: held still, each run meets the same offers
  BrainPhysics_PopupBonusMoneyReward::nextBonusTimeStamp = 0;
  BrainPhysics_PopupBonusMoneyReward::clock = [] { return 1'000'000; };
  std::vector<RgbaImage> frames;
  {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse(kScript, "level end", error)) << error;
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(width, width * 16 / 9);
    EXPECT_TRUE(backend.ok());
    backend.Attach(engine);
    backend.SetInputSource([&] {
      // only this work: the rest of what is made ahead goes on as in the other run
      if (ahead == Ahead::Suppressed) EndScreenAhead::Drop();
      script.Feed(Time::frameCount(), Screen::width(), Screen::height());
    });
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    bool doneBefore = false;
    size_t doneCopies = 0;
    // until the end screen has shown its first frames (looked up each frame: scenes change)
    for (int i = 0; i < 3000 && static_cast<int>(frames.size()) < kFramesCompared; ++i) {
      // (the screens are all up for the scene's first frame: watched once the stroke is drawn)
      if (Time::frameCount() < kStrokeDrawn) {
        engine.Step();
        continue;
      }
      const bool up = EndScreenUp();
      if (!up && ahead == Ahead::Done) {
        // the steps run out of frame: none is added to the run
        for (int k = 0; k < 50; ++k) AheadWork::Run(1);
        doneBefore = EndScreenAhead::Done();
        doneCopies = EndScreenAhead::HeldCopies();
      }
      engine.Step();
      if (!EndScreenUp()) continue;
      if (!up) {
        EXPECT_EQ(doneBefore, ahead == Ahead::Done) << "prepared before it opened";
        if (ahead == Ahead::Done) EXPECT_GT(doneCopies, 0u);
      }
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    EXPECT_EQ(static_cast<int>(frames.size()), kFramesCompared);
    // the end screen is up: what was made for it goes
    EXPECT_EQ(EndScreenAhead::HeldCopies(), 0u);
    EXPECT_FALSE(EndScreenAhead::Done());
    backend.Detach();
  }
  BrainPhysics_PopupBonusMoneyReward::clock = nullptr;
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(EndScreenAhead, TheOpeningFramesAreTheSameWhetherOrNotTheEndScreenWasPreparedAhead) {
  // (one size: a third visit to the game in one process meets other offers)
  for (int width : {540}) {
    SCOPED_TRACE(width);
    const std::vector<RgbaImage> ahead = OpeningFrames(Ahead::Done, width);
    const std::vector<RgbaImage> plain = OpeningFrames(Ahead::Suppressed, width);
    ASSERT_EQ(ahead.size(), plain.size());
    ASSERT_FALSE(ahead.empty());
    for (size_t i = 0; i < ahead.size(); ++i) {
      ASSERT_EQ(ahead[i].width, plain[i].width);
      ASSERT_EQ(ahead[i].height, plain[i].height);
      EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << i << " of the end screen";
    }
  }
}

}  // namespace
