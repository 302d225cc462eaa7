#pragma once
// The start scene's sound: background music, the unblock game's effects, and the player's
// sound switch kept in the preferences store.

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "core/pref_keys.h"
#include "core/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/sequence.h"

enum class SoundType {
  BlockMove = 0,
  MoveOut = 1,
  Complete = 2,
  CongratsReward = 3,
  BlockDrop = 4
};

// The clip of each effect (scene data). A type without a clip plays nothing.
class SoundClip {
 public:
  SoundClip() = default;
  SoundClip(std::initializer_list<std::pair<const SoundType, const AudioClip*>> clips)
      : clips_(clips) {}

  void Set(SoundType type, const AudioClip* clip) { clips_[type] = clip; }
  // nullptr when the type has no clip.
  const AudioClip* Get(SoundType type) const {
    auto it = clips_.find(type);
    return it == clips_.end() ? nullptr : it->second;
  }

 private:
  std::map<SoundType, const AudioClip*> clips_;
};

class SoundManager : public SingletonMono<SoundManager> {
 public:
  static constexpr const char* IsSoundEnableKey = PrefKeys::kIsSoundEnableKey;

  Handle<AudioSource> musicSource;  // its clip and looping are scene settings
  Handle<AudioSource> soundSource;
  SoundClip soundClip;
  std::vector<const AudioClip*> soundStars;
  bool IsCanPlaySound = true;

  // Stores the switch, and starts the music from its start or stops it.
  void SetActiveSound(bool enable);
  // The effect of `type`, one frame from now.
  void PlaySound(SoundType type);
  // `clip` as an effect on top of anything playing, one frame from now.
  void PlaySound(const AudioClip* clip);
  // The first `amount` clips of soundStars, 0.3 s of real time apart.
  void PlaySoundStars(int amount);

 protected:
  void Awake() override;

 private:
  Sequence PlayNextFrame(const AudioClip* clip);
  Sequence PlayStars(int amount);
};
