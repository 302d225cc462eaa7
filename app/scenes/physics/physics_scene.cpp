// The physics game's scene: the board of games/physics seen through its own camera, and the
// screens around it.

#include "app/scenes/game_scenes_content.h"
#include "app/scenes/physics/physics_screens.h"
#include "app/scenes/scene_kit.h"
#include "core/scene_setup.h"
#include "games/physics/board.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/game_manager.h"
#include "platform/render/camera.h"

using namespace GameBrainPhysics;

namespace {

// Wide enough for the walls on a 9:16 view, with room for the screens above and below.
constexpr float kCameraHalfHeight = 10.8f;

void AddBoardCamera(Scene& scene) {
  auto camera = GameObject::New("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  camera->AddComponent<Camera>()->orthographicSize = kCameraHalfHeight;
  camera->AddComponent<FPSLimit>();
  camera->AddComponent<ScreenOrient>()->orient = ScreenOrientation::Portrait;
  scene.Add(std::move(camera));
}

}  // namespace

void BuildPhysicsScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  AddBoardCamera(scene);
  scene_kit::AddMenuManager(scene, {});

  BrainPhysics_GameManager* manager = BuildBoard();
  // the progress record is sized by the catalogue, so it comes after the board
  manager->gameObject()->AddComponent<BrainPhysics_DataManager>();

  auto flowObject = GameObject::New("PhysicsScreens");
  auto* screens = flowObject->AddComponent<physics_scene::PhysicsScreens>();
  scene.Add(std::move(flowObject));
  screens->home = physics_scene::AddHomeScreen(scene, screens);
  screens->playing = physics_scene::AddPlayingScreen(scene);
  screens->pause = physics_scene::AddPauseScreen(scene, screens);
  screens->hint = physics_scene::AddHintScreen(scene);
  screens->ending = physics_scene::AddEndScreen(scene);
}
