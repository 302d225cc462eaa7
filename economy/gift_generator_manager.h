#pragma once
// Turns a notification's reward text ("coin-500", "ball-1") into a physics game gift,
// handed out at once.

#include <string>

#include "core/singleton.h"
#include "platform/engine/game_object.h"

class GiftDefination_BrainPhysics;
class Image;
class Label;

class GiftGeneratorManager : public SingletonDontDestroyMono<GiftGeneratorManager> {
 public:
  Handle<GiftDefination_BrainPhysics> generator;
  Handle<Image> image;
  Handle<Label> label;
  std::string testData;  // replaces the bridge's text when not empty

  // True when a notification reward was handed out. The pending text is cleared either way.
  bool HandleRewardData();

 protected:
  void Start() override;
};
