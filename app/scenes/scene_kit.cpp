/*
 * Builds the objects that scenes have in common and hands them to the scene. Each function creates
 * an object, adds its components and children, then moves it into the scene, which owns it from
 * then on; returned pointers are only for further set-up by the caller. Canvas orders keep the
 * layers apart: screens at 0, dialogs at 100 and the loading panel at 32000, so a higher layer
 * covers the lower ones.
 */
#include "app/scenes/scene_kit.h"

#include <cmath>

#include "ads/ad_services.h"
#include "app/hub/button_change_scene.h"
#include "config/remote_config_services.h"
#include "core/application_pause_sound.h"
#include "core/scene_loading_controller.h"
#include "core/scene_setup.h"
#include "core/views/auto_rotate.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/promotion_services.h"

namespace scene_kit {

namespace {

// Drawn over everything while a scene loads; blocks presses meanwhile.
std::unique_ptr<GameObject> BuildLoadingPanel() {
  auto panel = UiStyle::NewCanvas("LoadingPanel", 32000);
  UiStyle::AddDim(panel.get(), Rgb(0x2E3A59, 0.6f));
  // a ring of dots that turns
  GameObject* ring = UiStyle::AddUiObject(panel.get(), "Spinner", {200, 200});
  ring->GetComponent<RectTransform>()->anchoredPosition = {0, -480};
  for (int i = 0; i < 8; ++i) {
    // 0.785398 is a quarter of pi, so eight dots fill the circle evenly. Dot 2, for example, is at
    // 90 degrees, which puts it at about (0, 80).
    float angle = static_cast<float>(i) * 0.785398f;
    // Size and opacity grow together along the ring, from 24 and 0.3 at the first dot to 45 and
    // 1.0 at the last, which gives the turning ring a fading tail.
    float dot = 24 + 3 * static_cast<float>(i);
    Image* image = UiStyle::AddImage(ring, "Dot", {dot, dot}, Rgb(0xFFFFFF, 0.3f + 0.1f * i),
                                     Sprites::Circle(64));
    image->GetComponent<RectTransform>()->anchoredPosition = {80 * std::cos(angle),
                                                              80 * std::sin(angle)};
  }
  auto* spin = ring->AddComponent<AutoRotate>();
  spin->speed = -360;
  Label* text =
      UiStyle::AddLabel(panel.get(), "Loading...", UiStyle::kHeadingSize, UiPalette::textOnColor);
  text->bold = true;
  text->GetComponent<RectTransform>()->anchoredPosition = {0, -660};
  // Starts hidden; the scene loader receives the panel as panelLoading.
  panel->SetActive(false);
  return panel;
}

}  // namespace

void AddPersistentServices(Scene& scene) {
  auto services = GameObject::New("Services");
  auto* loader = services->AddComponent<SceneLoadingController>();
  services->AddComponent<ApplicationPauseSound>();
  // The panel is a child of the services object, so it lives exactly as long as the loader that
  // refers to it.
  loader->panelLoading = services->AddChild(BuildLoadingPanel());
  // The local pointer is empty after this move, so children and components have to be added above
  // it.
  scene.Add(std::move(services));
  AddRemoteConfigServices(scene);
  AddAdServices(scene);
  AddPromotionServices(scene);
}

void AddCamera(Scene& scene) {
  auto camera = GameObject::New("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->AddComponent<Camera>();
  camera->AddComponent<FPSLimit>();
  camera->AddComponent<ScreenOrient>()->orient = ScreenOrientation::Portrait;
  camera->AddComponent<ScreenFiter>();
  scene.Add(std::move(camera));
}

MenuManager* AddMenuManager(Scene& scene, std::vector<DialogTemplate> templates) {
  auto menus = UiStyle::NewCanvas("Menus", 100);
  auto* manager = menus->AddComponent<MenuManager>();
  manager->dialogTemplates = std::move(templates);
  scene.Add(std::move(menus));
  // Still valid after the move above: only ownership of the canvas changed hands, not its address.
  // Callers use it to reach the object, as BuildPhysicsScene does to add a PopupRewardPreparer.
  return manager;
}

GameObject* AddScreen(Scene& scene, const std::string& name, Color top, Color bottom) {
  GameObject* screen = scene.Add(UiStyle::NewCanvas(name, 0));
  Image* lower = UiStyle::AddImage(screen, "Background", {}, bottom);
  lower->GetComponent<RectTransform>()->Stretch();
  lower->raycastTarget = false;
  Image* upper = UiStyle::AddImage(screen, "BackgroundTop", {}, top);
  auto* upperRect = upper->GetComponent<RectTransform>();
  // Anchors from 0.76 to 1 give the upper colour the top 24 percent of the view, about 461 units
  // of a height of 1920. The zero sizeDelta below makes the image match that band exactly.
  upperRect->SetAnchors({0, 0.76f}, {1, 1});
  upperRect->sizeDelta = {0, 0};
  upper->raycastTarget = false;
  return screen;
}

Button* AddSceneButton(GameObject* parent, const std::string& text, Vec2 position, Vec2 size,
                       Color color, GameScenes target) {
  Button* button = UiStyle::AddButton(parent, text, size, color);
  button->GetComponent<RectTransform>()->anchoredPosition = position;
  // No click handler is set here; the added component carries the target scene and belongs to the
  // button's own object.
  button->gameObject()->AddComponent<ButtonChangeScene>()->scene = target;
  return button;
}

}  // namespace scene_kit
