#pragma once
// The sound switch on a button: shows on or off and flips the start scene's sound.

#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

class Image;

class ButtonSoundStatus : public Component {
 public:
  SpritePtr spriteOn;
  SpritePtr spriteOff;
  Handle<Image> imageButton;

 protected:
  void Start() override;

 private:
  void OnClick();
  void ShowStatus(bool on);
};
