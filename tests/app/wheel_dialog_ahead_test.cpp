// The lucky wheel dialog prepared while the unblock home offers it: the work gets done (its
// card's picture too, which its opening takes), the dialog's opening frames are the same
// pixels whether it was done or not, and what it holds goes with the screen.

#include "economy/wheel_dialog_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/game_scenes.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/wheel_art.h"
#include "economy/wheel_art_ahead.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "games/unblock/shop_items_manager.h"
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
#include "platform/render/cached_layer.h"
#include "platform/render/rgba_image.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "support/shipped_config.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWheelClick = 140;
constexpr int kFramesCompared = 12;

enum class Ahead { Done, Suppressed };

// Runs from the hub to the unblock home, then opens the wheel; the frames from the click on.
std::vector<RgbaImage> OpeningFrames(Ahead ahead) {
  Log::SetStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("pt-wheel-ahead-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Application::SetConfig(ShippedConfig());
  Application::SetPersistentDataPath(dir.string());
  PlayerPrefs::Open((dir / "prefs.sqlite3").string());
  Audio::Init(true);
  Input::Reset();
  Sprites::Clear();  // art drawn by code made again, as on a first visit
  ScaledTextures::Clear();
  std::vector<RgbaImage> frames;
  {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse("100 click 300 385\n140 click 355 740\n", "wheel", error)) << error;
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
    while (Time::frameCount() < kWheelClick - 1) engine.Step();
    if (ahead == Ahead::Done) {
      // however long the worker takes: the steps are run out of frame, none is added
      while (WheelArtAhead::Painting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      for (int i = 0; i < 1000 && !WheelDialogAhead::Done(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(WheelDialogAhead::Done());
      EXPECT_GT(WheelDialogAhead::HeldCopies(), 0u);
      EXPECT_EQ(WheelDialogAhead::ReadyCardPictures(), 1u);
      auto* shop = Game_UnblockSlide::UnBlock_ShopItemsManager::Instance();
      EXPECT_NE(shop, nullptr);
      if (shop) {
        for (const auto& [key, face] : shop->ItemsData)
          EXPECT_TRUE(face.Preview()->texture->painted()) << key << ": a prize it may show";
      }
    } else {
      EXPECT_FALSE(WheelDialogAhead::Done());
    }
    for (int i = 0; i <= kFramesCompared; ++i) {
      engine.Step();
      if (Time::frameCount() <= kWheelClick) continue;
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
      if (frames.size() == 1) {
        // the card's picture, made ahead, is taken and drawn over only where its random
        // prizes lie; else the opening frame draws its own
        CachedLayer* card = nullptr;
        if (MenuLuckyWheel* menu = MenuLuckyWheel::Instance()) {
          for (CachedLayer* layer : menu->gameObject()->GetComponentsInChildren<CachedLayer>())
            if (layer->whileAnimating) card = layer;
        }
        EXPECT_NE(card, nullptr);
        EXPECT_EQ(card ? card->takenAhead() : -1, ahead == Ahead::Done ? 1 : 0);
        EXPECT_EQ(card ? card->redraws() : -1, ahead == Ahead::Done ? 0 : 1);
        EXPECT_EQ(WheelDialogAhead::ReadyCardPictures(), 0u);
      }
    }
    // the hub has no wheel to offer: the home's work and its copies go with it
    SceneManager::LoadSceneImmediate(FirstSceneName());
    engine.StepFrames(2);
    EXPECT_EQ(WheelDialogAhead::HeldCopies(), 0u);
    EXPECT_EQ(WheelDialogAhead::ReadyCardPictures(), 0u);
    EXPECT_FALSE(WheelDialogAhead::Done());
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(WheelDialogAhead, TheOpeningFramesAreTheSameWhetherOrNotTheDialogWasPreparedAhead) {
  const std::vector<RgbaImage> ahead = OpeningFrames(Ahead::Done);
  const std::vector<RgbaImage> plain = OpeningFrames(Ahead::Suppressed);
  ASSERT_EQ(ahead.size(), plain.size());
  ASSERT_FALSE(ahead.empty());
  for (size_t i = 0; i < ahead.size(); ++i) {
    ASSERT_EQ(ahead[i].width, plain[i].width);
    ASSERT_EQ(ahead[i].height, plain[i].height);
    EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << kWheelClick + 1 + i;
  }
  // the dialog is up in the last frame compared: the home's pixels are not all there is
  EXPECT_FALSE(ahead.front().pixels == ahead.back().pixels);
}

// The steps run out of frame, after the worker's painting however long it takes.
void RunTheWorkOut() {
  while (WheelArtAhead::Painting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  AheadWork::Run(500);
}

TEST(WheelDialogAhead, WhileTheDialogIsUpTheWorkWaitsAndGoesOnOnceItCloses) {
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
    SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BlockPuzzle));
    engine.StepFrames(30);
    MenuLuckyWheel::Show();
    engine.StepFrames(30);
    ASSERT_NE(MenuLuckyWheel::Instance(), nullptr);
    WheelDialogAhead::Request();  // as a button offering the wheel does
    RunTheWorkOut();
    EXPECT_FALSE(WheelDialogAhead::Done());
    EXPECT_EQ(WheelDialogAhead::HeldCopies(), 0u);
    MenuLuckyWheel::Hide();
    engine.StepFrames(30);
    RunTheWorkOut();
    EXPECT_TRUE(WheelDialogAhead::Done());
    WheelDialogAhead::Drop();
    EXPECT_EQ(WheelDialogAhead::HeldCopies(), 0u);
    backend.Detach();
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

template <class T>
T* Find() {
  for (Scene* scene : SceneManager::GetLoadedScenes()) {
    for (auto& root : scene->roots()) {
      if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
  }
  return nullptr;
}

TEST(WheelDialogAhead, TheShopsWhoseRowsOpenTheWheelPrepareItToo) {
  struct Case {
    GameScenes scene;
    const char* shop;
    std::function<void()> open;
  };
  const Case cases[] = {
      {GameScenes::Game_BlockPuzzle, "the skins shop",
       [] { SGameBlockPuzzle::BlockPuzzle_MenuShopItem::Show(); }},
      {GameScenes::Game_BrainPhysics, "the ball shop",
       [] {
         auto* screens = Find<physics_scene::PhysicsScreens>();
         ASSERT_NE(screens, nullptr);
         screens->OpenShop();
       }},
  };
  Log::SetStderr(false);
  Audio::Init(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shop);
    Sprites::Clear();
    ScaledTextures::Clear();
    Engine engine;
    HeadlessBackend backend(540, 960);
    ASSERT_TRUE(backend.ok());
    backend.Attach(engine);
    Application::SetConfig(ShippedConfig());
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(SceneName(c.scene));
    engine.StepFrames(30);
    EXPECT_FALSE(WheelDialogAhead::Done()) << "nothing offers the wheel yet";
    c.open();
    // the worker's painting, however long it takes, then the steps of as many frames as needed
    for (int frame = 0; frame < 600 && !WheelDialogAhead::Done(); ++frame) {
      while (WheelArtAhead::Painting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine.Step();
    }
    EXPECT_TRUE(WheelDialogAhead::Done());
    EXPECT_GT(WheelDialogAhead::HeldCopies(), 0u);
    // the dialog was built aside with the wheel's face, painted on the worker, not here
    EXPECT_TRUE(Sprites::Has(WheelArt::FaceName(WheelArt::kSlotCount)));
    backend.Detach();
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

}  // namespace
