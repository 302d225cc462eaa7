// The block puzzle's skins shop over the pre-game shop: its card hides the card below, shadow
// included, and its Back button keeps a margin from the card's edge.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/scenes.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// Opens the skins shop over the pre-game shop in a headless run and compares the two cards' boxes.
// The scene load brings up the lower dialog by itself; the test shows the upper one, steps the
// engine and renders before measuring. Each card is taken as the parent of a known button, Play
// below and Back above, so both buttons must remain direct children of their cards.
struct Box {
  float x0, y0, x1, y1;  // canvas units of the view, y up
};

// Gives an ordered box whichever way the axes map to the screen, since min and max sort the two
// corners. It expects a RectTransform on the object and does not check for one.
Box InCanvasUnits(GameObject* object) {
  auto* rect = object->GetComponent<RectTransform>();
  const UiRect r = rect->rect();
  const Vec2 a = rect->LocalToScreen({r.x, r.y});
  const Vec2 b = rect->LocalToScreen({r.xMax(), r.yMax()});
  const float k = Canvas::ScaleFactor();
  return {std::min(a.x, b.x) / k, std::min(a.y, b.y) / k, std::max(a.x, b.x) / k,
          std::max(a.y, b.y) / k};
}

GameObject* ButtonCalled(Component* dialog, const std::string& name) {
  for (Button* button : dialog->gameObject()->GetComponentsInChildren<Button>()) {
    if (button->gameObject()->name() == name) return button->gameObject();
  }
  return nullptr;
}

TEST(BlockSkinsShop, HidesThePreGameCardAndKeepsBackOffItsEdge) {
  Log::SetStderr(false);
  Audio::Init(true);
  Engine engine;
  HeadlessBackend backend(540, 960);
  ASSERT_TRUE(backend.ok());
  backend.Attach(engine);
  std::ifstream in(std::string(PT_TEST_DATA_DIR) + "/../assets/config/app_config.json");
  std::stringstream text;
  text << in.rdbuf();
  // A missing or empty config file leaves the text empty, and parse then throws, ending the test
  // before any scene is loaded.
  Application::SetConfig(nlohmann::ordered_json::parse(text.str()));
  RegisterApplicationScenes();
  SceneManager::LoadSceneImmediate("Game_BlockPuzzle");
  engine.StepFrames(30);
  auto* ready = SGameBlockPuzzle::PopupGameReadyShop::Instance();
  // A fatal assertion, since ButtonCalled dereferences its dialog without a null check.
  ASSERT_NE(ready, nullptr) << "the block puzzle opens on its pre-game shop";
  SGameBlockPuzzle::BlockPuzzle_MenuShopItem::Show();
  engine.StepFrames(60);
  backend.RenderFrame();
  auto* skins = SGameBlockPuzzle::BlockPuzzle_MenuShopItem::Instance();
  ASSERT_NE(skins, nullptr);

  GameObject* play = ButtonCalled(ready, "Play");
  GameObject* back = ButtonCalled(skins, "Back");
  // Both buttons must exist before their parents are read as the cards.
  ASSERT_TRUE(play && back);
  GameObject* below = play->parent();  // the cards
  GameObject* card = back->parent();
  const Box under = InCanvasUnits(below), over = InCanvasUnits(card);
  EXPECT_LE(over.x0, under.x0);
  EXPECT_GE(over.x1, under.x1);
  EXPECT_GE(over.y1, under.y1);
  // Only the bottom edge allows for the shadow, which extends downward: with under.y0 at 300 and a
  // drop of 10, over.y0 must be 290 or less.
  EXPECT_LE(over.y0, under.y0 - UiStyle::kShadowDrop) << "the card below shows under this one";

  const Box button = InCanvasUnits(back);
  // The 24 units are what remains after the button's own shadow is taken off the gap.
  EXPECT_GE(button.y0 - UiStyle::kShadowDrop - over.y0, 24) << "Back touches the card's edge";
  backend.Detach();
  Log::SetStderr(true);
}

}  // namespace
