#pragma once
// The players behind AudioSource: the SDL2_mixer device or the silent recorder. One is current
// at a time; sources address it by their id. Engine-internal.

#include <functional>
#include <memory>
#include <string>

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual bool IsDevice() const = 0;
  // Readies a freshly read clip (decodes it, or learns its length); a clip it cannot use is
  // logged once and made silent.
  virtual void Prepare(AudioClip& clip) = 0;
  // Frees what Prepare made; the clip stops wherever it plays.
  virtual void Release(AudioClip& clip) = 0;

  // Starts `clip` as the source's own sound, replacing the one before.
  virtual void Play(int source, const std::string& object, const AudioClip& clip, bool loop,
                    float volume) = 0;
  virtual void PlayOneShot(int source, const std::string& object, const AudioClip& clip,
                           float volume, float scale) = 0;
  // Silences the source's own sound and its one-shots.
  virtual void Stop(int source, const std::string& object) = 0;
  virtual bool IsPlaying(int source) = 0;
  // Applies a new source volume to everything the source plays.
  virtual void SetVolume(int source, float volume) = 0;
  // Holds or resumes everything playing.
  virtual void SetPaused(bool paused) = 0;
};

AudioBackend& CurrentAudioBackend();

std::unique_ptr<AudioBackend> MakeRecorderAudioBackend();
// nullptr when the device cannot open; the reason is logged.
std::unique_ptr<AudioBackend> OpenMixerAudioBackend();

// Every clip loaded so far, for a backend taking over or letting go of them.
void ForEachLoadedAudioClip(const std::function<void(AudioClip&)>& visit);
