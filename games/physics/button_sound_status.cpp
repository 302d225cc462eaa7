/*
 * Shows the on or off picture for the stored sound state and flips that state on a click, reading
 * it anew each time instead of keeping a copy.
 */
#include "games/physics/button_sound_status.h"

#include "games/physics/global_configs.h"
#include "games/physics/sound_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace GameBrainPhysics {

void BrainPhysics_ButtonSoundStatus::OnEnable() {
  Refresh();
}

void BrainPhysics_ButtonSoundStatus::Start() {
  Refresh();
  if (Button* button = GetComponent<Button>()) {
    // The button may outlive this component; the handle then tests false and the click does
    // nothing.
    Handle<BrainPhysics_ButtonSoundStatus> self(this);
    button->AddOnClick([self] {
      if (self) self->OnClick();
    });
  }
}

void BrainPhysics_ButtonSoundStatus::OnClick() {
  const bool on = !BrainPhysics_SoundManager::IsStoredSoundOn();
  if (BrainPhysics_SoundManager* sound = BrainPhysics_SoundManager::Instance()) {
    sound->ToggleSound(on);
  } else {
    // With no sound manager running, the choice is still kept, as 1 or 0.
    PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, on ? 1 : 0);
  }
  Refresh();
}

void BrainPhysics_ButtonSoundStatus::Refresh() {
  if (Image* image = imageButton.get()) {
    image->sprite = BrainPhysics_SoundManager::IsStoredSoundOn() ? spriteOn : spriteOff;
  }
}

}  // namespace GameBrainPhysics
