/*
 * Puts a title card together and schedules the move to the hub. The scene first gets its services
 * and camera, then a screen with a title, three pictures in a row and a line of text, and last an
 * object whose AutoChangeScene names the hub with a delay of 1. Nothing here waits for a tap.
 */
#include "app/scenes/game_art.h"
#include "app/scenes/game_scenes_content.h"
#include "app/scenes/scene_kit.h"
#include "core/scene_setup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// The loader is itself the loading screen: it draws over the dimming loading panel (32000),
// which the scene change shows from the start of its delay, and under full-screen ads.
constexpr int kLoaderOrder = 32001;

}  // namespace

void BuildLoaderScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  scene_kit::AddCamera(scene);
  GameObject* screen = scene_kit::AddScreen(scene, "LoaderScreen", UiPalette::backgroundAlt,
                                            UiPalette::background);
  screen->GetComponent<Canvas>()->sortingOrder = kLoaderOrder;
  Label* title = UiStyle::AddLabel(screen, "Puzzle Trio", UiStyle::kTitleSize * 1.3f,
                                   UiPalette::text, {1000, 220});
  title->bold = true;
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 420};

  GameObject* art = UiStyle::AddUiObject(screen, "Art", {720, 240});
  // Used both for each box and for the art in it, so the two stay equal. Centres 250 apart leave
  // gaps of 50 between pictures 200 wide, and the outer edges at 350 fit inside the row's half
  // width of 360.
  float size = 200;
  GameObject* unblock = UiStyle::AddUiObject(art, "Unblock", {size, size});
  unblock->GetComponent<RectTransform>()->anchoredPosition = {-250, 0};
  game_art::AddUnblockArt(unblock, size);
  GameObject* blocks = UiStyle::AddUiObject(art, "Blocks", {size, size});
  game_art::AddBlockPuzzleArt(blocks, size);
  GameObject* physics = UiStyle::AddUiObject(art, "Physics", {size, size});
  physics->GetComponent<RectTransform>()->anchoredPosition = {250, 0};
  game_art::AddPhysicsArt(physics, size);

  Label* hint = UiStyle::AddLabel(screen, "Three puzzles, one pocket.", UiStyle::kBodySize,
                                  UiPalette::textMuted);
  hint->GetComponent<RectTransform>()->anchoredPosition = {0, -260};

  auto mover = GameObject::New("AutoChangeScene");
  auto* change = mover->AddComponent<AutoChangeScene>();
  change->scene = GameScenes::Scene_StartGame;
  change->delay = 1.0f;
  // Scene and delay are set before this, so the component is complete when the scene receives it;
  // afterwards mover is empty.
  scene.Add(std::move(mover));
}
