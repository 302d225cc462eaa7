// The ball shop prepared while the physics home offers it: the work gets done without opening
// the shop, the shop's opening frames are the same pixels whether it was done or not, and
// what it holds goes with the home.

#include "app/scenes/physics/ball_shop_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes.h"
#include "app/scenes/physics/ball_shop_screen.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/game_scenes.h"
#include "economy/wheel_art_ahead.h"
#include "economy/wheel_dialog_ahead.h"
#include "games/physics/ball_art.h"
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
#include "platform/render/paint_ahead.h"
#include "platform/render/rgba_image.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "support/shipped_config.h"

namespace fs = std::filesystem;
using physics_scene::BallShopAhead;
using physics_scene::MenuShopBalls;

namespace {

constexpr int kShopClick = 180;
constexpr int kFramesCompared = 12;
// the hub's Physics Draw card, the welcome gift, then the home's Shop
constexpr const char* kScript = "100 click 300 835\n150 click 270 625\n180 click 105 845\n";

enum class Ahead { Done, Suppressed };

// Runs from the hub to the physics home, then opens the ball shop; the frames from the click
// on, while it fades in and after.
std::vector<RgbaImage> OpeningFrames(Ahead ahead, int width) {
  Log::SetStderr(false);
  const fs::path dir =
      fs::temp_directory_path() / ("pt-ball-shop-ahead-" + std::to_string(getpid()));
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
  std::vector<RgbaImage> frames;
  {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse(kScript, "ball shop", error)) << error;
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(width, width * 16 / 9);
    EXPECT_TRUE(backend.ok());
    backend.Attach(engine);
    backend.SetInputSource([&] {
      // only this work: the rest of what is made ahead goes on as in the other run
      if (ahead == Ahead::Suppressed && BallShopAhead::Wanted()) BallShopAhead::Drop();
      script.Feed(Time::frameCount(), Screen::width(), Screen::height());
    });
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    while (Time::frameCount() < kShopClick - 1) engine.Step();
    if (ahead == Ahead::Done) {
      // the steps run out of frame, after the worker's skins however long it takes: none is
      // added to the run
      PaintAhead::Finish();
      for (int i = 0; i < 1000 && !BallShopAhead::Done(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(BallShopAhead::Done());
      EXPECT_GT(BallShopAhead::HeldCopies(), 0u);
      EXPECT_FALSE(MenuShopBalls::AnyOpen()) << "built aside, never opened";
    } else {
      EXPECT_FALSE(BallShopAhead::Done());
    }
    for (int i = 0; i <= kFramesCompared; ++i) {
      engine.Step();
      if (Time::frameCount() <= kShopClick) continue;
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    EXPECT_TRUE(MenuShopBalls::AnyOpen());
    // the hub offers no ball shop: the home's work and its copies go with it
    SceneManager::LoadSceneImmediate(FirstSceneName());
    engine.StepFrames(2);
    EXPECT_FALSE(MenuShopBalls::AnyOpen());
    EXPECT_EQ(BallShopAhead::HeldCopies(), 0u);
    EXPECT_FALSE(BallShopAhead::Done());
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(BallShopAhead, TheOpeningFramesAreTheSameWhetherOrNotTheShopWasPreparedAhead) {
  // the larger screen too: the copies made ahead are made at the size the entries are drawn at
  for (int width : {540, 1080}) {
    SCOPED_TRACE(width);
    const std::vector<RgbaImage> ahead = OpeningFrames(Ahead::Done, width);
    const std::vector<RgbaImage> plain = OpeningFrames(Ahead::Suppressed, width);
    ASSERT_EQ(ahead.size(), plain.size());
    ASSERT_FALSE(ahead.empty());
    for (size_t i = 0; i < ahead.size(); ++i) {
      ASSERT_EQ(ahead[i].width, plain[i].width);
      ASSERT_EQ(ahead[i].height, plain[i].height);
      EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << kShopClick + 1 + i;
    }
  }
}

// Holds the worker inside the painting of a picture until opened.
struct WorkerGate {
  std::mutex mutex;
  std::condition_variable cv;
  bool entered = false, open = false;

  PaintAhead::Paint Paint() {
    return [this] {
      std::unique_lock lock(mutex);
      entered = true;
      cv.notify_all();
      cv.wait(lock, [this] { return open; });
      return std::vector<unsigned char>(4, 255);
    };
  }
  void WaitEntered() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return entered; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    cv.notify_all();
  }
  // a test that stops early lets the worker go too
  ~WorkerGate() {
    Open();
    PaintAhead::Finish();
  }
};

TEST(BallShopAhead, ItWaitsForTheSkinsTheWorkerPaintsHoldsUpNoOtherWorkThenPreparesTheWheel) {
  Log::SetStderr(false);
  Audio::Init(true);
  Sprites::Clear();
  ScaledTextures::Clear();
  WorkerGate gate;
  {
    Engine engine;
    HeadlessBackend backend(540, 960);
    ASSERT_TRUE(backend.ok());
    backend.Attach(engine);
    Application::SetConfig(ShippedConfig());
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BrainPhysics));
    // the worker held at other art: the skins the home asks for wait in its queue
    PaintAhead::Deferred("test/gate", 1, 1, 100, {0.5f, 0.5f}, gate.Paint());
    PaintAhead::Request("test/gate");
    gate.WaitEntered();
    engine.StepFrames(10);
    ASSERT_TRUE(BallShopAhead::Wanted());
    const std::string skin = GameBrainPhysics::BrainPhysics_BallArt::SpriteName("ball_star");
    ASSERT_TRUE(PaintAhead::Pending(skin));

    int behind = 0;
    AheadWork::Add([&] {
      ++behind;
      return false;
    });
    AheadWork::Run(200);
    EXPECT_EQ(behind, 200) << "the shop's waiting steps are not counted";
    EXPECT_FALSE(BallShopAhead::Done());
    EXPECT_FALSE(Sprites::Get(skin)->texture->painted()) << "left to the worker";

    AheadWork::Clear();
    BallShopAhead::Drop();  // (the task cleared: asked for anew)
    BallShopAhead::Request();
    gate.Open();
    PaintAhead::Finish();
    engine.StepFrames(5);  // past the frames the work lets go first
    for (int i = 0; i < 1000 && !BallShopAhead::Done(); ++i) AheadWork::Run(1);
    EXPECT_TRUE(BallShopAhead::Done());
    EXPECT_TRUE(Sprites::Get(skin)->texture->painted());

    // then the wheel its Spin rows open, as they would when it opens; it goes with the home
    while (WheelArtAhead::Painting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 1000 && !WheelDialogAhead::Done(); ++i) AheadWork::Run(1);
    EXPECT_TRUE(WheelDialogAhead::Done());
    BallShopAhead::Drop();
    EXPECT_FALSE(WheelDialogAhead::Done());
    EXPECT_EQ(WheelDialogAhead::HeldCopies(), 0u);
    backend.Detach();
  }
  Sprites::Clear();
  Audio::Shutdown();
  Log::SetStderr(true);
}

}  // namespace
