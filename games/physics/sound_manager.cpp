/*
 * Plays the music and the level-complete sound, both governed by one switch kept in PlayerPrefs.
 * Awake copies the stored switch into IsSoundOn before it tries the music, and the play methods
 * then look at that copy alone. ToggleSound is where the copy and the stored value change
 * together. The completion listener lives from Start to OnDestroy.
 */
#include "games/physics/sound_manager.h"

#include "games/physics/global_configs.h"
#include "platform/storage/player_prefs.h"

namespace GameBrainPhysics {

bool BrainPhysics_SoundManager::IsStoredSoundOn() {
  // With nothing stored the default of 1 applies, so a new player has sound.
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, 1) == 1;
}

void BrainPhysics_SoundManager::Awake() {
  IsSoundOn = IsStoredSoundOn();
  PlayMusic();
}

void BrainPhysics_SoundManager::Start() {
  EventManager::Instance()->AddListener<EventCompleteMission>(
      this, &BrainPhysics_SoundManager::OnCompleteMission);
}

void BrainPhysics_SoundManager::OnDestroy() {
  EventManager::Instance()->RemoveListener<EventCompleteMission>(
      this, &BrainPhysics_SoundManager::OnCompleteMission);
}

void BrainPhysics_SoundManager::PlayMusic() {
  if (!IsSoundOn) return;
  if (AudioSource* music = musicSource.get()) music->Play();
}

void BrainPhysics_SoundManager::PlaySnapShootSound() {
  if (!IsSoundOn || sounds.empty() || !sounds.front()) return;
  if (AudioSource* source = soundSource.get()) {
    source->PlayOneShot(sounds.front(), kCompleteVolumeScale);
  }
}

void BrainPhysics_SoundManager::ToggleSound(bool enable) {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, enable ? 1 : 0);
  // Must come before PlayMusic, which returns at once while IsSoundOn is still false.
  IsSoundOn = enable;
  if (enable) {
    PlayMusic();
    return;
  }
  if (AudioSource* music = musicSource.get()) music->Stop();
  if (AudioSource* source = soundSource.get()) source->Stop();
}

void BrainPhysics_SoundManager::OnCompleteMission(const EventCompleteMission&) {
  PlaySnapShootSound();
}

}  // namespace GameBrainPhysics
