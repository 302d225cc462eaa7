// The physics game's home screen: its picture, play and the way back to the hub.

#include "analytics/rate_controller.h"
#include "app/scenes/game_art.h"
#include "app/scenes/paint_art_ahead.h"
#include "app/scenes/physics/ball_shop_ahead.h"
#include "app/scenes/physics/physics_screens.h"
#include "app/scenes/scene_kit.h"
#include "core/back_key.h"
#include "core/popup_common.h"
#include "economy/economy_views.h"
#include "games/physics/ball_art.h"
#include "games/physics/string_configs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/promotion_entry.h"

using namespace GameBrainPhysics;

namespace physics_scene {

// Builds the screen from top to bottom and wires its buttons. Play and Shop go through a handle to
// the screens' flow, so a press after the flow is gone does nothing.
GameObject* AddHomeScreen(Scene& scene, PhysicsScreens* screens) {
  GameObject* screen =
      scene_kit::AddScreen(scene, "PhysicsHome", UiPalette::backgroundAlt, UiPalette::background);
  screen->GetComponent<Canvas>()->sortingOrder = kBaseScreenOrder;
  Label* title = UiStyle::AddTitle(screen, "Physics Draw");
  title->GetComponent<RectTransform>()->anchoredPosition = {0, -190};
  GameObject* picture = UiStyle::AddUiObject(screen, "Art", {520, 520});
  picture->GetComponent<RectTransform>()->anchoredPosition = {0, 300};
  game_art::AddPhysicsArt(picture, 520);
  Button* play =
      UiStyle::AddButton(screen, "Play", {620, UiStyle::kButtonHeight}, UiPalette::success);
  play->GetComponent<RectTransform>()->anchoredPosition = {0, -380};
  Handle<PhysicsScreens> flow(screens);
  play->AddOnClick([flow] {
    if (flow) flow->Play();
  });
  Button* back =
      scene_kit::AddSceneButton(screen, "Back to hub", {0, -560}, {620, UiStyle::kButtonHeight},
                                UiPalette::accent, GameScenes::Scene_StartGame);
  // The back key is tied to the same button, so key and touch take one path to the hub.
  screen->AddComponent<BackKeyAction>()->button = back;
  // One entry of the row of small buttons. The loop below turns each entry into a button, so a new
  // one needs only a line in the table and a free x position.
  struct Small {
    const char* text;
    float x;
    Color color;
    std::function<void()> action;
  };
  const Small smalls[] = {
      {"Shop", -330, UiPalette::warning,
       [flow] {
         if (flow) flow->OpenShop();
       }},
      {"Rate", 0, UiPalette::purple, [] { RateController::OpenStorePage(); }},
      {"News", 330, UiPalette::primary,
       [] {
         PopupCommon::Show(std::string(BrainPhysics_StringConfigs::TEXT_POPUP_TITLE_1) + "\n" +
                               BrainPhysics_StringConfigs::TEXT_POPUP_MESSAGE_NO_UPDATE_NOTIFY,
                           nullptr, nullptr);
       }},
  };
  for (const Small& small : smalls) {
    Button* button = UiStyle::AddButton(screen, small.text, {290, 130}, small.color);
    // Buttons 290 wide stand 330 apart, which leaves gaps of 40 units.
    button->GetComponent<RectTransform>()->anchoredPosition = {small.x, -730};
    button->AddOnClick(small.action);
    // The text is compared as a string because comparing the pointers would not compare the words.
    // The shop entry is recognised by its caption, so renaming it in the table means changing it
    // here too, or the button loses its BallShopOffered component.
    if (std::string(small.text) == "Shop") button->gameObject()->AddComponent<BallShopOffered>();
  }
  EconomyViews::AddBalance(screen, {0, 650});
  AddSoundSwitch(screen, {-420, 860}, 130);
  PromotionEntry::Add(screen);
  // a level shows two skins, the shop every skin (the free ones come first in the catalogue)
  screen->AddComponent<PaintArtAhead>()->request = [] {
    // The keys keep the catalogue's order, since that is the order in which the skins are handed
    // over for painting. The list is gathered when the request runs, not while the screen is
    // built.
    std::vector<std::string> keys;
    for (const auto& [key, ball] : BrainPhysics_BallArt::Catalogue()) keys.push_back(key);
    BrainPhysics_BallArt::PaintSkinsAhead(keys);
  };
  return screen;
}

}  // namespace physics_scene
