// Dialogs prepared while a screen offers them (the block puzzle home's "Other puzzles", the
// board's pause): the work gets done, the dialog's opening frames are the same pixels whether
// it was done or not, and what it holds goes once the last screen offering it is gone.

#include "core/dialog_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/hub/popup_game_list.h"
#include "app/scenes.h"
#include "core/game_scenes.h"
#include "games/blockpuzzle/menu_home.h"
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

constexpr int kOpenClick = 300;
constexpr int kFramesCompared = 12;

enum class Ahead { Done, Suppressed };

struct Case {
  const char* name;
  const char* script;  // reaches the screen offering the dialog, then opens it at kOpenClick
  bool (*done)();
  size_t (*heldCopies)();
};

const Case kCases[] = {
    {"other puzzles", "100 click 300 610\n200 click 120 820\n300 click 270 690\n",
     DialogAhead::Done<PopupGameList>, DialogAhead::HeldCopies<PopupGameList>},
    {"pause", "100 click 300 610\n200 click 270 762\n300 click 60 60\n",
     DialogAhead::Done<SGameBlockPuzzle::MenuPause>,
     DialogAhead::HeldCopies<SGameBlockPuzzle::MenuPause>},
};

// Runs the case's script from the hub; the frames from the click on.
std::vector<RgbaImage> OpeningFrames(const Case& c, Ahead ahead) {
  Log::SetStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("pt-dialog-ahead-" + std::to_string(getpid()));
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
    EXPECT_TRUE(script.Parse(c.script, c.name, error)) << error;
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(540, 960);
    EXPECT_TRUE(backend.ok());
    backend.Attach(engine);
    backend.SetInputSource([&] {
      if (ahead == Ahead::Suppressed) AheadWork::Clear();
      script.Feed(Time::frameCount(), Screen::width(), Screen::height());
    });
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    while (Time::frameCount() < kOpenClick - 1) engine.Step();
    if (ahead == Ahead::Done) {
      // the steps run out of frame, so the work is done however the frames went
      for (int i = 0; i < 1000 && !c.done(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(c.done());
      EXPECT_GT(c.heldCopies(), 0u);
    } else {
      EXPECT_FALSE(c.done());
    }
    for (int i = 0; i <= kFramesCompared; ++i) {
      engine.Step();
      if (Time::frameCount() <= kOpenClick) continue;
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    // the hub offers neither: the screen's work and its copies go with it
    SceneManager::LoadSceneImmediate(FirstSceneName());
    engine.StepFrames(2);
    EXPECT_EQ(c.heldCopies(), 0u);
    EXPECT_FALSE(c.done());
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(DialogAhead, TheOpeningFramesAreTheSameWhetherOrNotTheDialogWasPreparedAhead) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<RgbaImage> ahead = OpeningFrames(c, Ahead::Done);
    const std::vector<RgbaImage> plain = OpeningFrames(c, Ahead::Suppressed);
    ASSERT_EQ(ahead.size(), plain.size());
    ASSERT_FALSE(ahead.empty());
    for (size_t i = 0; i < ahead.size(); ++i) {
      ASSERT_EQ(ahead[i].width, plain[i].width);
      ASSERT_EQ(ahead[i].height, plain[i].height);
      EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << kOpenClick + 1 + i;
    }
    // the dialog is up in the last frame compared: the screen's pixels are not all there is
    EXPECT_FALSE(ahead.front().pixels == ahead.back().pixels);
  }
}

TEST(DialogAhead, WhatIsMadeIsKeptWhileAnyScreenStillOffersTheDialog) {
  Log::SetStderr(false);
  Audio::Init(true);
  Sprites::Clear();
  ScaledTextures::Clear();
  {
    Engine engine;
    HeadlessBackend backend(540, 960);
    ASSERT_TRUE(backend.ok());
    backend.Attach(engine);
    Application::SetConfig(ShippedConfig());
    RegisterApplicationScenes();
    // (the game opens on its pre-game shop: nothing offers the list yet)
    SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BlockPuzzle));
    engine.StepFrames(2);
    DialogAhead::Drop<PopupGameList>();  // a drop with no request does nothing
    DialogAhead::Request<PopupGameList>();
    DialogAhead::Request<PopupGameList>();  // a second screen offering it
    AheadWork::Run(500);
    ASSERT_TRUE(DialogAhead::Done<PopupGameList>()) << "the scene's manager holds its template";
    const size_t held = DialogAhead::HeldCopies<PopupGameList>();
    EXPECT_GT(held, 0u);
    DialogAhead::Drop<PopupGameList>();
    EXPECT_TRUE(DialogAhead::Done<PopupGameList>());
    EXPECT_EQ(DialogAhead::HeldCopies<PopupGameList>(), held);
    DialogAhead::Drop<PopupGameList>();
    EXPECT_FALSE(DialogAhead::Done<PopupGameList>());
    EXPECT_EQ(DialogAhead::HeldCopies<PopupGameList>(), 0u);
    backend.Detach();
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

// While its pictures are painted elsewhere (a worker may take any number of frames), the
// dialog's work waits and the steps go to the task queued behind it.
TEST(DialogAhead, WhileItWaitsTheTaskBehindItGetsTheSteps) {
  AheadWork::Clear();
  bool painting = true;
  DialogAhead::Hooks hooks;
  hooks.waitWhile = [&] { return painting; };
  DialogAhead::Request<PopupGameList>(hooks);
  int behind = 0;
  AheadWork::Add(std::function<bool()>([&] {
    ++behind;
    return false;
  }));
  AheadWork::Run(2);
  EXPECT_EQ(behind, 2);
  EXPECT_FALSE(DialogAhead::Done<PopupGameList>());
  DialogAhead::Drop<PopupGameList>();
  AheadWork::Clear();
}

}  // namespace
