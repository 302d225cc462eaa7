/*
 * Turns the fields and lifecycle events of a scene component into calls on the current audio
 * backend, which knows the source only by its id. Play and PlayOneShot first bring appliedVolume_
 * up to date, then pass it on. Disabling or destroying the component stops its sounds.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_backend.h"
#include "platform/engine/game_object.h"

namespace {
int lastSourceId = 0;
}

// Ids start at 1 and are not reused while the counter runs, so a new source cannot inherit backend
// state from a destroyed one.
AudioSource::AudioSource() : id_(++lastSourceId) {}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  SyncVolume();
  CurrentAudioBackend().Play(id_, gameObject()->name(), *clip, loop, appliedVolume_);
}

void AudioSource::Stop() {
  if (gameObject()) CurrentAudioBackend().Stop(id_, gameObject()->name());
}

void AudioSource::PlayOneShot(const AudioClip* effect, float volumeScale) {
  if (!effect || !isActiveAndEnabled()) return;
  SyncVolume();
  CurrentAudioBackend().PlayOneShot(id_, gameObject()->name(), *effect, appliedVolume_,
                                    std::clamp(volumeScale, 0.f, 1.f));
}

bool AudioSource::isPlaying() const {
  return CurrentAudioBackend().IsPlaying(id_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Volume and mute are plain fields; changes reach what already plays once a frame.
void AudioSource::Update() {
  SyncVolume();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

void AudioSource::SyncVolume() {
  float volumeNow = EffectiveVolume();
  // appliedVolume_ starts at -1, outside the 0 to 1 range, so the first sync reaches the backend
  // even at volume 0.
  if (volumeNow != appliedVolume_) {
    appliedVolume_ = volumeNow;
    CurrentAudioBackend().SetVolume(id_, volumeNow);
  }
}

float AudioSource::EffectiveVolume() const {
  return mute ? 0.f : std::clamp(volume, 0.f, 1.f);
}
