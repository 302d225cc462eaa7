// The block-face shop prepared while the unblock home offers it: the work gets done, the
// shop's opening frames are the same pixels whether it was done or not, and what it holds
// goes with the screen.

#include "games/unblock/face_shop_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "games/unblock/menu_shop_item.h"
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
#include "platform/render/rgba_image.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "support/shipped_config.h"

namespace fs = std::filesystem;
using Game_UnblockSlide::UnBlock_FaceShopAhead;
using Game_UnblockSlide::UnBlock_MenuShopItem;
using Game_UnblockSlide::UnBlock_ShopItemsManager;

namespace {

constexpr int kShopClick = 140;
constexpr int kFramesCompared = 12;

enum class Ahead { Done, Suppressed };

// The faces the buy tab shows.
std::vector<SpritePtr> BuyRowPreviews() {
  std::vector<SpritePtr> previews;
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  EXPECT_NE(shop, nullptr);
  if (!shop) return previews;
  for (const std::string& key : shop->GetItemsNotBought()) {
    if (const auto* face = shop->GetBlockFaceData(key)) previews.push_back(face->Preview());
  }
  return previews;
}

// Runs from the hub to the unblock home, then opens the face shop; the frames from the click
// on, while it fades in and after.
std::vector<RgbaImage> OpeningFrames(Ahead ahead, int width) {
  Log::SetStderr(false);
  const fs::path dir =
      fs::temp_directory_path() / ("pt-face-shop-ahead-" + std::to_string(getpid()));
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
    EXPECT_TRUE(script.Parse("100 click 300 385\n140 click 185 740\n", "shop", error)) << error;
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
    while (Time::frameCount() < kShopClick - 1) engine.Step();
    if (ahead == Ahead::Done) {
      // the steps run out of frame: none is added to the run
      for (int i = 0; i < 1000 && !UnBlock_FaceShopAhead::Done(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(UnBlock_FaceShopAhead::Done());
      EXPECT_GT(UnBlock_FaceShopAhead::HeldCopies(), 0u);
      const std::vector<SpritePtr> previews = BuyRowPreviews();
      EXPECT_FALSE(previews.empty());
      for (const SpritePtr& preview : previews)
        EXPECT_TRUE(preview->texture->painted()) << preview->name;
      EXPECT_EQ(UnBlock_MenuShopItem::Instance(), nullptr) << "built aside, never opened";
    } else {
      EXPECT_FALSE(UnBlock_FaceShopAhead::Done());
    }
    for (int i = 0; i <= kFramesCompared; ++i) {
      engine.Step();
      if (Time::frameCount() <= kShopClick) continue;
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    EXPECT_NE(UnBlock_MenuShopItem::Instance(), nullptr);
    // the hub offers no face shop: the home's work and its copies go with it
    SceneManager::LoadSceneImmediate(FirstSceneName());
    engine.StepFrames(2);
    EXPECT_EQ(UnBlock_FaceShopAhead::HeldCopies(), 0u);
    EXPECT_FALSE(UnBlock_FaceShopAhead::Done());
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(FaceShopAhead, TheOpeningFramesAreTheSameWhetherOrNotTheShopWasPreparedAhead) {
  // the larger screen too: the copies made ahead are made at the size the rows are drawn at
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
    // the shop fades in over the frames compared: they are not all one picture
    EXPECT_FALSE(ahead.front().pixels == ahead.back().pixels);
  }
}

TEST(FaceShopAhead, WhileTheShopIsUpTheWorkWaitsAndGoesOnOnceItCloses) {
  Log::SetStderr(false);
  Audio::Init(true);
  Input::Reset();
  Sprites::Clear();
  ScaledTextures::Clear();
  {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("100 click 300 385\n140 click 185 740\n", "shop", error)) << error;
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(540, 960);
    ASSERT_TRUE(backend.ok());
    backend.Attach(engine);
    backend.SetInputSource(
        [&] { script.Feed(Time::frameCount(), Screen::width(), Screen::height()); });
    Application::SetConfig(ShippedConfig());
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    engine.StepFrames(200);
    ASSERT_NE(UnBlock_MenuShopItem::Instance(), nullptr);
    // the home's Blocks button lets go and asks again, now that the shop is up
    UnBlock_FaceShopAhead::Drop();
    UnBlock_FaceShopAhead::Request();
    engine.StepFrames(5);
    AheadWork::Run(500);
    EXPECT_FALSE(UnBlock_FaceShopAhead::Done());
    EXPECT_EQ(UnBlock_FaceShopAhead::HeldCopies(), 0u);
    UnBlock_MenuShopItem::Hide();
    // the steps beside the home's frames. The wheel's card, prepared on the same home, takes
    // its steps first once its painter is done, whenever that is: a bound in frames holds
    // either way, as both tasks have a known number of steps.
    for (int frame = 0; frame < 600 && !UnBlock_FaceShopAhead::Done(); ++frame)
      engine.StepFrames(1);
    EXPECT_TRUE(UnBlock_FaceShopAhead::Done());
    EXPECT_GT(UnBlock_FaceShopAhead::HeldCopies(), 0u);
    backend.Detach();
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

}  // namespace
