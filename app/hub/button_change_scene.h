#pragma once
// A button that moves to another scene through the loading service and reports the switch.

#include "core/game_scenes.h"
#include "platform/engine/game_object.h"

class ButtonChangeScene : public Component {
 public:
  GameScenes scene = GameScenes::Scene_StartGame;

  void OnClick();

 protected:
  void Start() override;
};
