// The physics game's scene: the board of games/physics seen through its own camera, and the
// screens around it.

#include "app/scenes/game_scenes_content.h"
#include "app/scenes/physics/physics_screens.h"
#include "app/scenes/scene_kit.h"
#include "core/scene_setup.h"
#include "economy/gift_defination_brain_physics.h"
#include "economy/gift_generator_manager.h"
#include "economy/notification_controller.h"
#include "economy/popup_reward_preparer.h"
#include "games/physics/ball_manager.h"
#include "games/physics/board.h"
#include "games/physics/camera_aspect_fix.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_features_manager.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/game_manager.h"
#include "games/physics/menu_level.h"
#include "games/physics/popup_bonus_money.h"
#include "games/physics/popup_free_double_coin.h"
#include "games/physics/popup_reward.h"
#include "games/physics/sound_manager.h"
#include "platform/audio/audio_source.h"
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
  // the board is laid out for a 9:16 view: a narrower one shrinks it rather than cut a wall
  auto* aspect = camera->AddComponent<BrainPhysics_CameraAspectFix>();
  aspect->width = 1080;
  aspect->height = 1920;
  camera->AddComponent<FPSLimit>();
  camera->AddComponent<ScreenOrient>()->orient = ScreenOrientation::Portrait;
  scene.Add(std::move(camera));
}

// The notification reward reader and the gift it hands out; they live for the whole run.
void AddNotificationServices(Scene& scene) {
  if (NotificationController::Instance()) return;
  auto services = GameObject::New("NotificationServices");
  services->AddComponent<NotificationController>();
  auto* gifts = services->AddComponent<GiftGeneratorManager>();
  gifts->generator = services->AddComponent<GiftDefination_BrainPhysics>();
  scene.Add(std::move(services));
}

void AddSound(Scene& scene) {
  auto holder = GameObject::New("PhysicsSound");
  auto* music = holder->AddComponent<AudioSource>();
  music->clip = AudioClips::Get("music");
  music->loop = true;
  music->volume = 0.5f;
  auto* effects = holder->AddComponent<AudioSource>();
  auto* sound = holder->AddComponent<BrainPhysics_SoundManager>();
  sound->musicSource = music;
  sound->soundSource = effects;
  sound->sounds = {AudioClips::Get("complete")};
  scene.Add(std::move(holder));
}

}  // namespace

void BuildPhysicsScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  AddBoardCamera(scene);
  scene_kit::AddMenuManager(scene, physics_scene::PhysicsDialogTemplates())
      ->gameObject()
      ->AddComponent<PopupRewardPreparer>();
  AddNotificationServices(scene);
  AddSound(scene);

  BrainPhysics_GameManager* manager = BuildBoard();
  // the progress record is sized by the catalogue, so it comes after the board
  manager->gameObject()->AddComponent<BrainPhysics_DataManager>();
  auto* balls = manager->gameObject()->AddComponent<BrainPhysics_BallManager>();
  balls->showCongrat = [](SpritePtr sprite, const std::string& text) {
    BrainPhysics_PopupReward::Show(std::move(sprite), text, false);
  };

  // the screens' states live on this always active object, their layouts beside it
  auto flowObject = GameObject::New("PhysicsScreens");
  auto* screens = flowObject->AddComponent<physics_scene::PhysicsScreens>();
  auto* menuLevel = flowObject->AddComponent<BrainPhysics_MenuLevel>();
  auto* doubleCoin = flowObject->AddComponent<BrainPhysics_PopupFreeDoubleCoin>();
  auto* bonusMoney = flowObject->AddComponent<BrainPhysics_PopupBonusMoney>();
  auto* features = flowObject->AddComponent<BrainPhysics_GameFeaturesManager>();
  scene.Add(std::move(flowObject));
  if (auto* levels = BrainPhysics_GameLevelManager::Instance()) levels->menuLevel = menuLevel;
  screens->home = physics_scene::AddHomeScreen(scene, screens);
  screens->selection = physics_scene::AddLevelSelectionScreen(scene, screens, menuLevel);
  screens->playing = physics_scene::AddPlayingScreen(scene);
  features->missionText = screens->playing->GetComponent<physics_scene::MenuPlaying>()->missionText;
  physics_scene::AddBallChoicePanel(screens->playing.get(), screens);
  screens->pause = physics_scene::AddPauseScreen(scene, screens);
  screens->hint = physics_scene::AddHintScreen(scene);
  screens->objective = physics_scene::AddObjectiveScreen(scene, screens);
  screens->ending = physics_scene::AddEndScreen(scene);
  screens->shop = physics_scene::AddBallShopScreen(scene, screens);
  physics_scene::AddDoubleCoinPopup(scene, doubleCoin);
  physics_scene::AddBonusMoneyPopup(scene, bonusMoney);
}
