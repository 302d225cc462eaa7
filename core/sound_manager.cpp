/*
 * Keeps the player's sound switch in the preferences store and plays music and effects by it.
 * Effects all end in PlaySound(clip), which starts a sequence that checks the switch, waits one
 * frame and plays the clip through soundSource.
 */
#include "core/sound_manager.h"

#include "platform/storage/player_prefs.h"

namespace {
constexpr float kStarSpacingSeconds = 0.3f;
}

void SoundManager::Awake() {
  SetActiveSound(PlayerPrefs::GetInt(IsSoundEnableKey, PrefKeys::kIsSoundEnableKeyDefault) > 0);
}

void SoundManager::SetActiveSound(bool enable) {
  // Awake comes through here too, so the value it read is written back as 0 or 1: a stored 5
  // becomes 1.
  PlayerPrefs::SetInt(IsSoundEnableKey, enable ? 1 : 0);
  IsCanPlaySound = enable;
  if (!musicSource) return;
  if (enable) {
    musicSource->Play();
  } else {
    musicSource->Stop();
  }
}

void SoundManager::PlaySound(SoundType type) {
  if (!IsCanPlaySound) return;
  if (const AudioClip* clip = soundClip.Get(type)) PlaySound(clip);
}

void SoundManager::PlaySound(const AudioClip* clip) {
  if (clip) StartSequence(PlayNextFrame(clip));
}

void SoundManager::PlaySoundStars(int amount) {
  StartSequence(PlayStars(amount));
}

Sequence SoundManager::PlayNextFrame(const AudioClip* clip) {
  if (!IsCanPlaySound) co_return;
  co_await WaitForFrame();
  // Only the switch at the call counts: an effect already waiting plays.
  if (!soundSource) co_return;
  soundSource->PlayOneShot(clip);
}

Sequence SoundManager::PlayStars(int amount) {
  // Fewer clips than stars: the count-up ends with the last clip.
  for (int i = 0; i < amount && i < static_cast<int>(soundStars.size()); ++i) {
    // The switch is checked again for each star, so turning sound off midway silences the rest
    // while the loop counts on.
    PlaySound(soundStars[i]);
    co_await WaitForSecondsRealtime(kStarSpacingSeconds);
  }
}
