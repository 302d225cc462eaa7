/*
 * Fills the scene registry that runs start from: dialog and economy templates first, then four
 * scenes, each a name tied to its builder function. Registration has to run before a scene is
 * looked up by name.
 */
#include "app/scenes.h"

#include "app/scenes/dialog_templates.h"
#include "app/scenes/game_scenes_content.h"
#include "core/game_scenes.h"
#include "economy/economy_views.h"
#include "platform/engine/scene.h"

void RegisterApplicationScenes() {
  dialog_templates::Register();
  EconomyViews::RegisterTemplates();
  SceneManager::RegisterScene(SceneName(GameScenes::Scene_ImportantLoader), BuildLoaderScene);
  SceneManager::RegisterScene(SceneName(GameScenes::Scene_StartGame), BuildStartScene);
  SceneManager::RegisterScene(SceneName(GameScenes::Game_BlockPuzzle), BuildBlockPuzzleScene);
  SceneManager::RegisterScene(SceneName(GameScenes::Game_BrainPhysics), BuildPhysicsScene);
}

std::string FirstSceneName() {
  return SceneName(GameScenes::Scene_ImportantLoader);
}
