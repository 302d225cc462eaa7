#pragma once
// A sound player on a scene object: its own clip (music, usually looping) plus one-shot
// effects on top, each on a channel of its own.

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

class AudioSource : public Component {
 public:
  AudioSource();

  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;  // 0 to 1
  bool mute = false;
  // Off by default: owners such as a sound switch decide when music starts.
  bool playOnAwake = false;

  // Plays `clip` from its start, replacing what it played before. Does nothing while the
  // source is disabled or its object inactive.
  void Play();
  // Silences the clip and every one-shot of this source.
  void Stop();
  // Plays `effect` once on top of whatever this source plays, at volume × volumeScale.
  void PlayOneShot(const AudioClip* effect, float volumeScale = 1);
  // True while the clip started by Play still sounds (one-shots do not count).
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const;
  void SyncVolume();

  int id_;
  float appliedVolume_ = -1;
};
