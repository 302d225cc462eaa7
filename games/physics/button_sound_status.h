#pragma once
// The physics game's sound switch on a button: shows the stored state and flips it.

#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

class Image;

namespace GameBrainPhysics {

class BrainPhysics_ButtonSoundStatus : public Component {
 public:
  SpritePtr spriteOn;
  SpritePtr spriteOff;
  Handle<Image> imageButton;

  void OnClick();

 protected:
  // Shown again each time it becomes visible: another switch may have flipped the sound.
  void OnEnable() override;
  void Start() override;

 private:
  void Refresh();
};

}  // namespace GameBrainPhysics
