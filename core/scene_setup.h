#pragma once
// Small scene components that set the screen up or move the game on by themselves.

#include "core/game_scenes.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"

// Loads `scene` after `delay` seconds, as the loader scene does.
class AutoChangeScene : public Component {
 public:
  float delay = 2;
  GameScenes scene = GameScenes::Scene_StartGame;

 protected:
  void Start() override;
};

class FPSLimit : public Component {
 protected:
  void Start() override;
};

class ScreenOrient : public Component {
 public:
  ScreenOrientation orient = ScreenOrientation::LandscapeLeft;

 protected:
  void Start() override;
};

// Picks the main camera's half-height from the screen's aspect.
class ScreenFiter : public Component {
 public:
  static float HalfHeightForAspect(float aspect);

 protected:
  void Start() override;
};
