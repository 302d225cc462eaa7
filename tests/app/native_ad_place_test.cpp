// The native ad panel, at every place and scale the games ask for, leaves the coin balance
// and the sound switch of the screen below it uncovered, and the physics dialogs that show one
// keep their buttons, texts and pictures in sight.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "app/scenes.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/button_sound_status.h"
#include "core/game_scenes.h"
#include "core/views/status_ui.h"
#include "economy/popup_reward.h"
#include "economy/popup_splash_ads.h"
#include "economy/text_money.h"
#include "games/blockpuzzle/menu_home.h"
#include "games/physics/button_sound_status.h"
#include "games/physics/events.h"
#include "games/physics/popup_reward.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/services/desktop/sandbox_native_ads_bridge.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "support/shipped_config.h"

namespace {

struct PixelBox {
  float x0, y0, x1, y1;
};

// The object's rectangle on screen, as the last frame drew it.
PixelBox OnScreen(GameObject* object) {
  auto* rect = object->GetComponent<RectTransform>();
  const UiRect r = rect->rect();
  const Vec2 a = rect->LocalToScreen({r.x, r.y});
  const Vec2 b = rect->LocalToScreen({r.xMax(), r.yMax()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

GameObject* ShownPanelBox() {
  GameObject* live = SandboxNativeAdsBridge::ShownPanel();
  if (!live) return nullptr;
  // the bridge's canvas, and the panel on it
  if (live->children().empty() || live->children()[0]->children().empty()) return nullptr;
  return live->children()[0]->children()[0].get();
}

class NativeAdPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Audio::Init(true);
    ASSERT_TRUE(backend.ok());
    backend.Attach(engine);
    // a data folder of its own: the physics home reads and writes its progress file
    PlayerPrefs::Close();
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    Application::SetPersistentDataPath(dataFolder.string());
    // the shipped configuration: its native units and the sandbox networks
    auto config = ShippedConfig();
    ASSERT_TRUE(config.is_object());
    Application::SetConfig(std::move(config));
    RegisterApplicationScenes();
  }
  void TearDown() override {
    backend.Detach();
    PlayerPrefs::Close();
    std::filesystem::remove_all(dataFolder);
    Log::SetStderr(true);
  }

  // Shows the panel at each place and scale the games use, over what the scene shows now.
  void CheckEveryPlace(const std::vector<GameObject*>& keep) {
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    struct Place {
      float x, y, scale;
    };
    for (const Place& p : {Place{0.5f, 1, 1}, Place{0.5f, 0.98f, 0.9f}, Place{0.5f, 0.98f, 1},
                           Place{0.98f, 0.5f, 1}, Place{0.98f, 0.5f, 0.9f}}) {
      SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
      ASSERT_TRUE(ads->ShowNative(p.x, p.y, p.scale, "default"));
      engine.StepFrames(2);
      backend.RenderFrame();
      GameObject* panel = ShownPanelBox();
      ASSERT_NE(panel, nullptr);
      const PixelBox box = OnScreen(panel);
      EXPECT_GT(box.x1 - box.x0, 300);  // the panel is on screen, not shrunk away
      EXPECT_GE(box.y0, 0);
      EXPECT_LE(box.y1, 960);
      for (GameObject* widget : keep) {
        EXPECT_FALSE(Overlap(box, OnScreen(widget))) << "the panel covers " << widget->name();
      }
      ads->HideNative();
    }
  }

  const std::filesystem::path dataFolder =
      std::filesystem::temp_directory_path() / ("pt-native-ad-place-" + std::to_string(getpid()));
  Engine engine;
  HeadlessBackend backend{540, 960};
};

TEST_F(NativeAdPlace, HubBalanceAndSoundSwitchStayInSight) {
  SceneManager::LoadSceneImmediate("Scene_StartGame");
  engine.StepFrames(30);
  TextMoney* money = FindObjectOfType<TextMoney>();
  ButtonSoundStatus* sound = FindObjectOfType<ButtonSoundStatus>();
  ASSERT_TRUE(money && sound);
  CheckEveryPlace({money->gameObject()->parent(), sound->gameObject()});
}

TEST_F(NativeAdPlace, BlockPuzzleHomeBalanceAndSoundSwitchStayInSight) {
  SceneManager::LoadSceneImmediate("Game_BlockPuzzle");
  engine.StepFrames(30);
  SGameBlockPuzzle::BlockPuzzle_MenuHome::Open();
  engine.StepFrames(30);
  auto* home = SGameBlockPuzzle::BlockPuzzle_MenuHome::Instance();
  ASSERT_NE(home, nullptr);
  GameObject* sound = home->buttonSound ? home->buttonSound->gameObject() : nullptr;
  TextMoney* money = home->gameObject()->GetComponentInChildren<TextMoney>();
  ASSERT_TRUE(money && sound);
  CheckEveryPlace({money->gameObject()->parent(), sound});
}

TEST_F(NativeAdPlace, PhysicsHomeBalanceAndSoundSwitchStayInSight) {
  physics_scene::PhysicsScreens::IsShowedSplash = true;  // no welcome gift over the home
  SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BrainPhysics));
  engine.StepFrames(30);
  auto* screens = FindObjectOfType<physics_scene::PhysicsScreens>();
  ASSERT_TRUE(screens && screens->home);
  TextMoney* money = screens->home->GetComponentInChildren<TextMoney>();
  auto* sound =
      screens->home->GetComponentInChildren<GameBrainPhysics::BrainPhysics_ButtonSoundStatus>();
  ASSERT_TRUE(money && sound);
  CheckEveryPlace({money->gameObject()->parent(), sound->gameObject()});
}

}  // namespace

namespace physics_panels {

namespace fs = std::filesystem;

// What a player reads or taps on a dialog: its buttons, its texts and its pictures (the dim,
// the card's face and its shadow are the dialog's ground, not its content).
std::vector<GameObject*> Content(GameObject* dialog) {
  std::vector<GameObject*> found;
  for (Button* button : dialog->GetComponentsInChildren<Button>()) {
    found.push_back(button->gameObject());
  }
  for (Label* label : dialog->GetComponentsInChildren<Label>()) {
    if (!label->text.empty()) found.push_back(label->gameObject());
  }
  for (Image* image : dialog->GetComponentsInChildren<Image>()) {
    const std::string& name = image->gameObject()->name();
    if (name == "Dim" || name == "Shadow" || name == "Face") continue;
    if (!image->gameObject()->children().empty()) continue;  // a button's ground or a card
    found.push_back(image->gameObject());
  }
  return found;
}

// The widget as a message names it: its text, or its name and its parent's.
std::string Named(GameObject* widget) {
  if (auto* label = widget->GetComponentInChildren<Label>(); label && !label->text.empty()) {
    return "\"" + label->text + "\"";
  }
  return widget->name() + " of " + (widget->parent() ? widget->parent()->name() : "");
}

struct Case {
  const char* screen;
  // Opens the screen in the physics scene and returns its dialog.
  std::function<GameObject*(physics_scene::PhysicsScreens&)> open;
  // the gift's own opening hides the panel its making asked for
  bool mayShowNone = false;
};

const Case kCases[] = {
    {"objective",
     [](physics_scene::PhysicsScreens& screens) {
       screens.objective->GetComponent<physics_scene::MenuObjective>()->Show(
           GameBrainPhysics::MissionType::BallTouchBall);
       return screens.objective.get();
     }},
    {"pause",
     [](physics_scene::PhysicsScreens& screens) {
       screens.Open(screens.pause.get(), false);
       return screens.pause.get();
     }},
    {"end screen",
     [](physics_scene::PhysicsScreens& screens) {
       screens.Open(screens.ending.get());
       GameBrainPhysics::EventShowFinishLevelUI record;
       record.finishLines = 1;
       record.goalLines = 2;
       record.finishTime = 3.5f;
       record.goalTime = 10;
       screens.ending->GetComponent<physics_scene::MenuEnding>()->Show(record);
       return screens.ending.get();
     }},
    {"reward popup",
     [](physics_scene::PhysicsScreens&) -> GameObject* {
       GameBrainPhysics::BrainPhysics_PopupReward::Show(nullptr, "+1,500", true);
       return PopupReward::Instance() ? PopupReward::Instance()->gameObject() : nullptr;
     }},
    {"welcome gift",
     [](physics_scene::PhysicsScreens&) -> GameObject* {
       PopupSplashAds::Show();
       return PopupSplashAds::Instance() ? PopupSplashAds::Instance()->gameObject() : nullptr;
     },
     true},
};

// Opens the case's dialog in a fresh physics scene of the given screen size and checks the
// panel shown with it against the dialog's content.
void CheckCase(const Case& c, Vec2 size, const fs::path& folder) {
  // a new player each time: every mission type still to be explained
  PlayerPrefs::Close();
  fs::remove_all(folder);
  fs::create_directories(folder);
  Application::SetPersistentDataPath(folder.string());
  Engine engine;
  HeadlessBackend backend{int(size.x), int(size.y)};
  ASSERT_TRUE(backend.ok());
  backend.Attach(engine);
  auto config = ShippedConfig();
  ASSERT_TRUE(config.is_object());
  Application::SetConfig(std::move(config));
  RegisterApplicationScenes();
  physics_scene::PhysicsScreens::IsShowedSplash = true;  // each case opens its own dialog
  SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BrainPhysics));
  engine.StepFrames(30);
  auto* screens = FindObjectOfType<physics_scene::PhysicsScreens>();
  ASSERT_NE(screens, nullptr);

  GameObject* dialog = c.open(*screens);
  ASSERT_NE(dialog, nullptr);
  engine.StepFrames(60);  // the stars revealed, the popups' openings done
  backend.RenderFrame();
  GameObject* panel = ShownPanelBox();
  if (c.mayShowNone && !panel) {
    backend.Detach();
    return;
  }
  ASSERT_NE(panel, nullptr) << "no native ad panel shows";
  const PixelBox box = OnScreen(panel);
  EXPECT_GT(box.x1 - box.x0, size.x / 2);  // on screen at its size, not shrunk away
  EXPECT_GE(box.y0, 0);
  EXPECT_LE(box.y1, size.y);
  const std::vector<GameObject*> content = Content(dialog);
  EXPECT_GT(content.size(), 2u);
  for (GameObject* widget : content) {
    EXPECT_FALSE(Overlap(box, OnScreen(widget))) << "the panel covers " << Named(widget);
  }
  if (AdManager* ads = AdManager::Instance()) ads->HideNative();
  backend.Detach();
}

// Every physics dialog that shows a native ad panel keeps its content in sight, on a phone
// screen and on one of twice its resolution.
TEST(PhysicsNativeAdPlace, NoPanelCoversWhatTheDialogShows) {
  Log::SetStderr(false);
  Audio::Init(true);
  const fs::path folder =
      fs::temp_directory_path() / ("pt-physics-native-" + std::to_string(getpid()));
  for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 1920}}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(int(size.x)));
      CheckCase(c, size, folder);
    }
  }
  PlayerPrefs::Close();
  fs::remove_all(folder);
  Log::SetStderr(true);
}

}  // namespace physics_panels
