#pragma once
// The block puzzle's sound player: music, its effects and the stored sound switch.

#include "core/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/sequence.h"

namespace SGameBlockPuzzle {

class BlockPuzzle_SoundManager : public SingletonMono<BlockPuzzle_SoundManager> {
 public:
  Handle<AudioSource> musicSource;
  Handle<AudioSource> soundSource;
  const AudioClip* soundDropBlock = nullptr;
  const AudioClip* soundDestroyBlock = nullptr;
  const AudioClip* soundVictory = nullptr;
  const AudioClip* soundOutOfMove = nullptr;
  const AudioClip* soundButton = nullptr;
  const AudioClip* soundBombExp = nullptr;
  const AudioClip* soundDynamite = nullptr;
  const AudioClip* soundElectric = nullptr;
  const AudioClip* soundRescueOpen = nullptr;
  const AudioClip* soundReward = nullptr;
  const AudioClip* soundBonusScore = nullptr;
  bool IsCanPlaySound = true;

  static constexpr float kRepeatSeconds = 0.2f;

  // Stores "SOUND_KEY" and starts or stops the music.
  void SetActiveSound(bool enable);
  // Once on the effect player, one frame from now (nothing for no clip or sound off).
  void PlaySound(const AudioClip* clip);
  void PlaySoundDropBlock() { PlaySound(soundDropBlock); }
  void PlaySoundDestroyBlock() { PlaySound(soundDestroyBlock); }
  void PlaySoundVictory() { PlaySound(soundVictory); }
  void PlaySoundOufOfMove() { PlaySound(soundOutOfMove); }
  void PlaySoundButton() { PlaySound(soundButton); }
  void PlaySoundReward() { PlaySound(soundReward); }
  void PlaySoundRescue() { PlaySound(soundRescueOpen); }
  void PlaySoundExpBomb() { PlaySound(soundBombExp); }
  void PlaySoundElectric() { PlaySound(soundElectric); }
  void PlaySoundBonusScore() { PlaySound(soundBonusScore); }
  // Three times, 0.2 s of game time apart.
  void PlaySoundExpNormal() { PlayThrice(soundDestroyBlock); }
  void PlaySoundDynamite() { PlayThrice(soundDynamite); }

  // Played by whatever manager the scene holds; nothing without one.
  static void Play(void (BlockPuzzle_SoundManager::*player)()) {
    if (BlockPuzzle_SoundManager* manager = Instance()) (manager->*player)();
  }

 protected:
  void Awake() override;

 private:
  void PlayThrice(const AudioClip* clip);
  Sequence PlayNextFrame(const AudioClip* clip);
  Sequence Repeat(const AudioClip* clip, int times);
};

}  // namespace SGameBlockPuzzle
