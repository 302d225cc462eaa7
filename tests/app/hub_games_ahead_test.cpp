// The games' first screens prepared while the hub is up: the work gets done, the frames
// entering a game are the same pixels whether it was done or not, and what it holds goes
// once the game is entered.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/hub/games_ahead.h"
#include "app/scenes.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/unblock/unblock_scene.h"
#include "economy/money_format.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/shop_item_base.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/rgba_image.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "support/shipped_config.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCardClick = 100;
constexpr int kFramesCompared = 12;

enum class Ahead { Done, Suppressed };

struct Entry {
  const char* game;
  const char* click;  // the card's click
  int width;
  const char* entered;  // a template of the game's first screens
  const char* other;    // one of another game's
};

// From the loader to the hub, then a game's card: the frames from the click on.
std::vector<RgbaImage> EnteringFrames(const Entry& entry, Ahead ahead) {
  Log::SetStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("pt-hub-ahead-" + std::to_string(getpid()));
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
    EXPECT_TRUE(script.Parse(entry.click, entry.game, error)) << error;
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(entry.width, entry.width * 16 / 9);
    EXPECT_TRUE(backend.ok());
    backend.Attach(engine);
    backend.SetInputSource([&] {
      if (ahead == Ahead::Suppressed) AheadWork::Clear();
      script.Feed(Time::frameCount(), Screen::width(), Screen::height());
    });
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(FirstSceneName());
    while (Time::frameCount() < kCardClick - 1) engine.Step();
    if (ahead == Ahead::Done) {
      // the steps run out of frame: none is added to the run
      for (int i = 0; i < 1000 && !HubGamesAhead::Done(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(HubGamesAhead::Done());
      EXPECT_GT(HubGamesAhead::HeldCopies(), 0u);
    } else {
      EXPECT_FALSE(HubGamesAhead::Done());
    }
    for (int i = 0; i <= kFramesCompared; ++i) {
      engine.Step();
      if (ahead == Ahead::Done && Time::frameCount() == kCardClick + 1) {
        // the card pressed: the other games' views are gone, the game's wait for its frame
        EXPECT_EQ(HubGamesAhead::HeldCopies(entry.other), 0u);
        EXPECT_GT(HubGamesAhead::HeldCopies(entry.entered), 0u);
      }
      if (Time::frameCount() <= kCardClick) continue;
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    // the game entered holds what it draws: the views made ahead are gone
    EXPECT_EQ(HubGamesAhead::HeldCopies(), 0u);
    EXPECT_FALSE(HubGamesAhead::Done());
    backend.Detach();
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  fs::remove_all(dir);
  Log::SetStderr(true);
  return frames;
}

TEST(HubGamesAhead, TheFramesEnteringAGameAreTheSameWhetherOrNotItsScreensWerePreparedAhead) {
  // the larger screen too: the copies made ahead are made at the size the screens draw them
  const char* home = unblock_scene::kMenuHome;
  const char* board = blockpuzzle_layout::kMenuGamePlay;
  for (const Entry& entry : {Entry{"unblock", "100 click 300 385\n", 540, home, board},
                             Entry{"block puzzle", "100 click 300 610\n", 540, board, home},
                             Entry{"block puzzle", "100 click 300 610\n", 1080, board, home}}) {
    SCOPED_TRACE(std::string(entry.game) + " at " + std::to_string(entry.width));
    const std::vector<RgbaImage> ahead = EnteringFrames(entry, Ahead::Done);
    const std::vector<RgbaImage> plain = EnteringFrames(entry, Ahead::Suppressed);
    ASSERT_EQ(ahead.size(), plain.size());
    ASSERT_FALSE(ahead.empty());
    for (size_t i = 0; i < ahead.size(); ++i) {
      ASSERT_EQ(ahead[i].width, plain[i].width);
      ASSERT_EQ(ahead[i].height, plain[i].height);
      EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << kCardClick + 1 + i;
    }
  }
}

TEST(HubGamesAhead, ThePreGameShopOpensWithItsEntriesStackedAsItsManagerHasThem) {
  // the view is built with its entries (so the hub's copy built aside draws them too): in the
  // opening frame they are there, in place, and later frames add none
  using namespace SGameBlockPuzzle;
  Log::SetStderr(false);
  Audio::Init(true);
  {
    Engine engine;
    HeadlessBackend backend(540, 960);
    ASSERT_TRUE(backend.ok());
    backend.Attach(engine);
    Application::SetConfig(ShippedConfig());
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Game_BlockPuzzle");
    ShopManager::AddItem(ShopItemType::ShopItemBomb, 3);
    engine.Step();
    auto* popup = PopupGameReadyShop::Instance();
    ASSERT_NE(popup, nullptr) << "the game opens on its pre-game shop";
    const ShopManager* shop = ShopManager::Instance();
    ASSERT_NE(shop, nullptr);
    GameObject* panel = popup->panelItems.get();
    ASSERT_NE(panel, nullptr);
    auto entriesAt = [&] {
      std::vector<float> ys;
      for (const auto& child : panel->children())
        ys.push_back(child->GetComponent<RectTransform>()->anchoredPosition.y);
      return ys;
    };
    ASSERT_EQ(panel->children().size(), shop->shopItemDataGroup.size());
    for (size_t i = 0; i < panel->children().size(); ++i) {
      auto* entry = panel->children()[i]->GetComponent<ShopItemBase>();
      ASSERT_NE(entry, nullptr);
      const ShopItemType type = shop->shopItemDataGroup[i].first;
      EXPECT_EQ(entry->itemType, type);
      EXPECT_EQ(entry->textName->text, shop->GetItemname(type));
      EXPECT_EQ(entry->textCost->text, MoneyFormat::N0(shop->GetCostItem(type)));
      EXPECT_EQ(entry->textAmount->text, std::to_string(ShopManager::GetItemAmount(type)));
    }
    const std::vector<float> opening = entriesAt();
    for (size_t i = 1; i < opening.size(); ++i) EXPECT_LT(opening[i], opening[i - 1]);
    engine.StepFrames(30);
    EXPECT_EQ(entriesAt(), opening);
    backend.Detach();
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

}  // namespace
