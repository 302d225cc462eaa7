#pragma once
// The application's scenes; a value's name is the scene's name.

#include <string>

enum class GameScenes {
  Scene_StartGame = 0,
  Scene_ImportantLoader = 1,
  Game_BrainPhysics = 2,
  Game_BlockPuzzle = 3,
};

// The scene name of a value; empty for a value outside the enumeration.
std::string SceneName(GameScenes scene);
