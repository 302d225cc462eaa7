// The block puzzle's shops over the screens that open them (the skins shop over the pre-game
// shop, the item shop over the game over): each card hides the card below, shadow included,
// and its Back button keeps a margin from the card's edge.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes.h"
#include "games/blockpuzzle/menu_game_over.h"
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
#include "support/shipped_config.h"

namespace {

// Loads the block puzzle scene on a headless backend and compares where stacked dialog cards land.
// A table of cases supplies callbacks that open a lower and an upper dialog and fetch their
// instances, and one loop puts both pairs through the same checks. Cards are reached through the
// parent of a named button, then turned into boxes in a common unit so their edges can be
// compared. The cases share one engine and scene and run in table order.
struct Box {
  float x0, y0, x1, y1;  // canvas units of the view, y up
};

// Two opposite corners describe the box only while the rect is not rotated. Min and max keep x0 <=
// x1 and y0 <= y1 even if the mapping flips an axis. Dividing by the scale factor undoes the
// canvas scaling: at a factor of 0.5, a screen span of 100 to 300 becomes 200 to 600.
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

// The card of a dialog: the parent of its button called `button`.
GameObject* CardOf(Component* dialog, const std::string& button) {
  // A null dialog yields null here, before ButtonCalled would dereference it, so the test's
  // assertion reports a dialog that did not open.
  GameObject* found = dialog ? ButtonCalled(dialog, button) : nullptr;
  return found ? found->parent() : nullptr;
}

TEST(BlockShops, EachShopHidesTheCardItOpensOverAndKeepsBackOffItsEdge) {
  Log::SetStderr(false);
  Audio::Init(true);
  Engine engine;
  HeadlessBackend backend(540, 960);
  ASSERT_TRUE(backend.ok());
  backend.Attach(engine);
  Application::SetConfig(ShippedConfig());
  RegisterApplicationScenes();
  SceneManager::LoadSceneImmediate("Game_BlockPuzzle");
  engine.StepFrames(30);
  using namespace SGameBlockPuzzle;
  ASSERT_NE(PopupGameReadyShop::Instance(), nullptr) << "the game opens on its pre-game shop";

  struct Case {
    const char* name;
    std::function<void()> openBelow, openOver;
    // Functions rather than stored pointers, because the instances can be looked up only after the
    // open calls have run.
    std::function<Component*()> below, over;
    const char* belowButton;
  };
  const Case cases[] = {
      {"skins over the pre-game shop", [] {}, [] { BlockPuzzle_MenuShopItem::Show(); },
       [] { return static_cast<Component*>(PopupGameReadyShop::Instance()); },
       [] { return static_cast<Component*>(BlockPuzzle_MenuShopItem::Instance()); }, "Play"},
      {"items over the game over", [] { MenuGameOver::Show(); }, [] { MenuShop::Show(); },
       [] { return static_cast<Component*>(MenuGameOver::Instance()); },
       [] { return static_cast<Component*>(MenuShop::Instance()); }, "Replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.openBelow();
    engine.StepFrames(60);
    c.openOver();
    engine.StepFrames(60);
    backend.RenderFrame();
    GameObject* under = CardOf(c.below(), c.belowButton);
    GameObject* card = CardOf(c.over(), "Back");
    ASSERT_TRUE(under && card);
    const Box lower = InCanvasUnits(under), upper = InCanvasUnits(card);
    EXPECT_LE(upper.x0, lower.x0);
    EXPECT_GE(upper.x1, lower.x1);
    EXPECT_GE(upper.y1, lower.y1);
    // With y up, the shadow reaches below the lower card's box, so this edge needs the extra drop.
    // Were the drop 8 and lower.y0 200, upper.y0 could be at most 192.
    EXPECT_LE(upper.y0, lower.y0 - UiStyle::kShadowDrop) << "the card below shows under this one";
    const Box back = InCanvasUnits(ButtonCalled(c.over(), "Back"));
    // Measured from the bottom of the button's shadow: with a drop of 8 and the card's edge at
    // 100, Back must start at 132 or higher.
    EXPECT_GE(back.y0 - UiStyle::kShadowDrop - upper.y0, 24) << "Back touches the card's edge";
  }
  backend.Detach();
  Log::SetStderr(true);
}

}  // namespace
