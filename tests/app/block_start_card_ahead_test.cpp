// The "Go!" card prepared while the pre-game shop is up: the work gets done, the frames
// starting play are the same pixels whether it was done or not, and it is let go after.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "app/scenes/blockpuzzle/start_card_ahead.h"
#include "games/blockpuzzle/menu_shop.h"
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

namespace {

constexpr int kPlayClick = 200;
constexpr int kFramesCompared = 14;  // the card pops in over them

enum class Ahead { Done, Suppressed };

// From the loader through the hub's card to the pre-game shop, then Play: the frames after.
std::vector<RgbaImage> StartingFrames(int width, Ahead ahead) {
  Log::SetStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("pt-start-card-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Application::SetConfig(ShippedConfig());
  Application::SetPersistentDataPath(dir.string());
  PlayerPrefs::Open((dir / "prefs.sqlite3").string());
  Audio::Init(true);
  Input::Reset();
  Sprites::Clear();
  ScaledTextures::Clear();
  std::vector<RgbaImage> frames;
  {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse("100 click 300 610\n200 click 270 762\n", "play", error)) << error;
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(width, width * 16 / 9);
    EXPECT_TRUE(backend.ok());
    backend.Attach(engine);
    backend.SetInputSource([&] {
      if (ahead == Ahead::Suppressed) AheadWork::Clear();
      script.Feed(Time::frameCount(), Screen::width(), Screen::height());
    });
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    while (Time::frameCount() < kPlayClick - 1) engine.Step();
    EXPECT_NE(SGameBlockPuzzle::PopupGameReadyShop::Instance(), nullptr);
    if (ahead == Ahead::Done) {
      for (int i = 0; i < 1000 && !StartCardAhead::Done(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(StartCardAhead::Done());
    } else {
      EXPECT_FALSE(StartCardAhead::Done());
    }
    for (int i = 0; i <= kFramesCompared; ++i) {
      engine.Step();
      if (Time::frameCount() < kPlayClick) continue;
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    // the shop gone, once its fade-out is over: what was made for the card goes
    engine.StepFrames(60);
    EXPECT_FALSE(StartCardAhead::Done());
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(StartCardAhead, TheFramesStartingPlayAreTheSameWhetherOrNotTheCardWasPreparedAhead) {
  // the larger screen too: the text is laid out at the size it is drawn
  for (int width : {540, 1080}) {
    SCOPED_TRACE(width);
    const std::vector<RgbaImage> ahead = StartingFrames(width, Ahead::Done);
    const std::vector<RgbaImage> plain = StartingFrames(width, Ahead::Suppressed);
    ASSERT_EQ(ahead.size(), plain.size());
    ASSERT_FALSE(ahead.empty());
    for (size_t i = 0; i < ahead.size(); ++i) {
      ASSERT_EQ(ahead[i].width, plain[i].width);
      ASSERT_EQ(ahead[i].height, plain[i].height);
      EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << kPlayClick + i;
    }
  }
}

}  // namespace
