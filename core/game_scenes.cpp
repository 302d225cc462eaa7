/*
 * Names a scene through a switch; a value such as 7 cast to the enum matches no case.
 */
#include "core/game_scenes.h"

std::string SceneName(GameScenes scene) {
  switch (scene) {
    case GameScenes::Scene_StartGame: return "Scene_StartGame";
    case GameScenes::Scene_ImportantLoader: return "Scene_ImportantLoader";
    case GameScenes::Game_BrainPhysics: return "Game_BrainPhysics";
    case GameScenes::Game_BlockPuzzle: return "Game_BlockPuzzle";
  }
  return "";
}
