/*
 * Plays effects as one-shots from sequences and lets the stored sound switch govern both them and
 * the music. Awake applies the stored switch, and the effect calls check it before they start a
 * sequence.
 */
#include "games/blockpuzzle/sound_manager.h"

#include "games/blockpuzzle/player_pref_manager.h"

namespace SGameBlockPuzzle {

void BlockPuzzle_SoundManager::Awake() {
  SetActiveSound(PlayerPrefManager::IsSoundOn());
}

void BlockPuzzle_SoundManager::SetActiveSound(bool enable) {
  PlayerPrefManager::SetSound(enable);
  IsCanPlaySound = enable;
  if (AudioSource* music = musicSource.get()) {
    if (enable) {
      music->Play();
    } else {
      music->Stop();
    }
  }
}

void BlockPuzzle_SoundManager::PlaySound(const AudioClip* clip) {
  if (clip && IsCanPlaySound) StartSequence(PlayNextFrame(clip));
}

void BlockPuzzle_SoundManager::PlayThrice(const AudioClip* clip) {
  if (clip && IsCanPlaySound) StartSequence(Repeat(clip, 3));
}

Sequence BlockPuzzle_SoundManager::PlayNextFrame(const AudioClip* clip) {
  co_await WaitForFrame();
  // The handle is looked up after the wait, since the source may have gone in that frame; the clip
  // is a plain pointer and must outlive the sequence.
  if (AudioSource* source = soundSource.get()) source->PlayOneShot(clip);
}

Sequence BlockPuzzle_SoundManager::Repeat(const AudioClip* clip, int times) {
  for (int i = 0; i < times; ++i) {
    if (AudioSource* source = soundSource.get()) source->PlayOneShot(clip);
    co_await WaitForSeconds(kRepeatSeconds);
  }
}

}  // namespace SGameBlockPuzzle
