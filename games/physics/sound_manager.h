#pragma once
// The physics game's sound: its music, the completion sound of every finished level and the
// stored sound switch ("IS_SOUND_ON").

#include <vector>

#include "core/singleton.h"
#include "games/physics/events.h"
#include "platform/audio/audio_source.h"

namespace GameBrainPhysics {

class BrainPhysics_SoundManager : public SingletonMono<BrainPhysics_SoundManager> {
 public:
  static constexpr float kCompleteVolumeScale = 2.0f;

  Handle<AudioSource> musicSource;  // its clip and looping are scene settings
  Handle<AudioSource> soundSource;
  std::vector<const AudioClip*> sounds;  // the first is the completion sound
  bool IsSoundOn = true;

  // The stored switch, as the sound button shows it.
  static bool IsStoredSoundOn();

  // Starts the music from its start when the sound is on.
  void PlayMusic();
  // The completion sound once, when the sound is on.
  void PlaySnapShootSound();
  // Stores the switch; on starts the music, off silences both players at once.
  void ToggleSound(bool enable);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCompleteMission(const EventCompleteMission& e);
};

}  // namespace GameBrainPhysics
