// The physics game's home screen: its picture, play and the way back to the hub.

#include "app/scenes/game_art.h"
#include "app/scenes/physics/physics_screens.h"
#include "app/scenes/scene_kit.h"
#include "core/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/promotion_entry.h"

namespace physics_scene {

GameObject* AddHomeScreen(Scene& scene, PhysicsScreens* screens) {
  GameObject* screen =
      scene_kit::AddScreen(scene, "PhysicsHome", UiPalette::backgroundAlt, UiPalette::background);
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
  screen->AddComponent<BackKeyAction>()->button = back;
  PromotionEntry::Add(screen);
  return screen;
}

}  // namespace physics_scene
