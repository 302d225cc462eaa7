/*
 * Sets up the physics scene as a single placeholder screen. BuildPhysicsScene adds the services,
 * camera and menu manager, then AddGameHome lays out the title, picture, note and a button to the
 * hub. The picture comes from the function passed in, so the layout does not depend on the game.
 */
#include "app/scenes/game_art.h"
#include "app/scenes/game_scenes_content.h"
#include "app/scenes/scene_kit.h"
#include "core/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// The game's welcome screen until the game itself is built: its picture, its name and the
// way back to the hub.
GameObject* AddGameHome(Scene& scene, const std::string& name, Color top,
                        void (*art)(GameObject*, float)) {
  GameObject* screen = scene_kit::AddScreen(scene, name + "Home", top, UiPalette::background);
  Label* title = UiStyle::AddTitle(screen, name);
  title->GetComponent<RectTransform>()->anchoredPosition = {0, -200};
  GameObject* picture = UiStyle::AddUiObject(screen, "Art", {520, 520});
  picture->GetComponent<RectTransform>()->anchoredPosition = {0, 260};
  // The size passed must match the 520 box above, or the art no longer fits it.
  art(picture, 520);
  Label* note = UiStyle::AddLabel(screen, "The levels are on their way.", UiStyle::kBodySize,
                                  UiPalette::textMuted);
  note->GetComponent<RectTransform>()->anchoredPosition = {0, -140};
  Button* back =
      scene_kit::AddSceneButton(screen, "Back to hub", {0, -560}, {620, UiStyle::kButtonHeight},
                                UiPalette::accent, GameScenes::Scene_StartGame);
  // The back key is given the on-screen button itself, so both share one way to the hub.
  screen->AddComponent<BackKeyAction>()->button = back;
  return screen;
}

}  // namespace

void BuildPhysicsScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  scene_kit::AddCamera(scene);
  scene_kit::AddMenuManager(scene, {});
  AddGameHome(scene, "Physics Draw", UiPalette::backgroundAlt, game_art::AddPhysicsArt);
}
