/*
 * Makes a button switch the sound: Start shows the present state and wires the click, and each
 * click flips the SoundManager's setting and updates the icon.
 */
#include "core/button_sound_status.h"

#include "core/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

void ButtonSoundStatus::Start() {
  if (!imageButton) imageButton = GetComponent<Image>();
  SoundManager* sound = SoundManager::Instance();
  ShowStatus(sound && sound->IsCanPlaySound);
  if (Button* button = GetComponent<Button>()) {
    // The button keeps the callback, so it checks a handle before each use.
    Handle<ButtonSoundStatus> self = this;
    button->AddOnClick([self] {
      if (self) self->OnClick();
    });
  }
}

void ButtonSoundStatus::OnClick() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  sound->SetActiveSound(!sound->IsCanPlaySound);
  // Shows the flag as the manager now holds it.
  ShowStatus(sound->IsCanPlaySound);
}

void ButtonSoundStatus::ShowStatus(bool on) {
  if (Image* image = imageButton.get()) image->sprite = on ? spriteOn : spriteOff;
}
