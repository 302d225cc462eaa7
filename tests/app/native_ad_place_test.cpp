// The native ad panel, at every place and scale the games ask for, leaves the coin balance
// and the sound switch of the screen below it uncovered.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ad_manager.h"
#include "app/scenes.h"
#include "core/button_sound_status.h"
#include "core/views/status_ui.h"
#include "economy/text_money.h"
#include "games/blockpuzzle/menu_home.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/services/desktop/sandbox_native_ads_bridge.h"
#include "platform/ui/rect_transform.h"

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
    // the shipped configuration: its native units and the sandbox networks
    std::ifstream in(std::string(PT_TEST_DATA_DIR) + "/../assets/config/app_config.json");
    std::stringstream text;
    text << in.rdbuf();
    auto config = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(config.is_object());
    Application::SetConfig(std::move(config));
    RegisterApplicationScenes();
  }
  void TearDown() override {
    backend.Detach();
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

}  // namespace
