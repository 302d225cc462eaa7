// The SDL2_mixer device. Every clip is decoded once into the device's format; the source's
// own clip and each one-shot take a channel of their own, chosen here so its volume is set
// before it starts.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"

// Two tables track the sounds. owners_ tells what was last started on each channel, and main_
// tells which channel a source's own clip was given. A clip that ends by itself updates neither,
// so a main_ entry can be out of date and is checked with Owns before use.
class MixerAudioBackend final : public AudioBackend {
 public:
  static std::unique_ptr<AudioBackend> Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Error(std::string("sound: no audio (") + SDL_GetError() + "), recording instead");
      return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // WAV needs nothing; without OGG support those clips stay silent
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      Log::Error(std::string("sound: cannot open the audio device (") + Mix_GetError() +
                 "), recording instead");
      // No backend object exists yet whose destructor would clean up, so the steps taken so far
      // are undone by hand.
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another format than the one asked for, so the real one is read
    // back. At 44100 Hz, 2 channels and 16 bits this gives 44100 * 2 * 2 = 176400 bytes per
    // second.
    Mix_QuerySpec(&frequency, &format, &channels);
    backend->bytesPerSecond_ = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    backend->Allocate(kFirstChannels);
    Log::Info("sound: " + std::string(SDL_GetCurrentAudioDriver()) + " device at " +
              std::to_string(frequency) + " Hz");
    return backend;
  }

  ~MixerAudioBackend() override {
    // The order matters: channels stop first, then the chunks they read are freed, and only then
    // does the device close.
    Mix_HaltChannel(-1);
    ForEachLoadedAudioClip([this](AudioClip& clip) { Release(clip); });
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsDevice() const override { return true; }

  void Prepare(AudioClip& clip) override {
    // A clip already decoded is left alone, so a repeated call costs nothing.
    if (clip.chunk_ || clip.file_.empty()) return;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.file_.data(), static_cast<int>(clip.file_.size()));
    // The 1 makes the mixer close rw, even when decoding fails.
    clip.chunk_ = Mix_LoadWAV_RW(rw, 1);
    if (!clip.chunk_) {
      Log::Error("audio clip " + clip.name_ + ": cannot decode " + clip.path_ + " (" +
                 Mix_GetError() + "), playing silence");
      clip.silent_ = true;
      clip.length_ = 0;
      return;
    }
    clip.silent_ = false;
    // alen counts decoded bytes, so 352800 of them at 176400 per second last 2 seconds.
    clip.length_ =
        bytesPerSecond_ > 0 ? static_cast<float>(clip.chunk_->alen) / bytesPerSecond_ : 0.f;
  }

  // The file bytes stay in the clip, so a device opened later can decode it again.
  void Release(AudioClip& clip) override {
    if (!clip.chunk_) return;
    Mix_FreeChunk(clip.chunk_);  // also halts the channels playing it
    clip.chunk_ = nullptr;
  }

  void Play(int source, const std::string&, const AudioClip& clip, bool loop,
            float volume) override {
    if (auto it = main_.find(source); it != main_.end()) {
      // The old clip may have ended and its channel gone to another sound, which must not be cut
      // off.
      if (Owns(it->second, source, true)) Halt(it->second);
      main_.erase(it);
    }
    int channel = Start(source, true, clip, loop, volume, 1);
    // A silent or dropped clip gets no entry, so IsPlaying answers false for it.
    if (channel >= 0) main_[source] = channel;
  }

  void PlayOneShot(int source, const std::string&, const AudioClip& clip, float volume,
                   float scale) override {
    // The channel is not put in main_, so one-shots overlap freely and do not count in IsPlaying.
    Start(source, false, clip, false, volume, scale);
  }

  void Stop(int source, const std::string&) override {
    // Going through the owners finds the source's one-shots as well as its own clip.
    for (int ch = 0; ch < static_cast<int>(owners_.size()); ++ch) {
      if (owners_[ch].source == source) Halt(ch);
    }
    main_.erase(source);
  }

  void SetPaused(bool paused) override {
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }

  bool IsPlaying(int source) override {
    auto it = main_.find(source);
    return it != main_.end() && Owns(it->second, source, true) && Mix_Playing(it->second);
  }

  void SetVolume(int source, float volume) override {
    for (int ch = 0; ch < static_cast<int>(owners_.size()); ++ch) {
      if (owners_[ch].source == source && Mix_Playing(ch)) {
        // The one-shot's own scale is applied again: volume 0.5 with scale 0.5 gives 0.25, or 32
        // of the mixer's 128.
        Mix_Volume(ch, ToMixer(volume * owners_[ch].scale));
      }
    }
  }

 private:
  static constexpr int kFirstChannels = 32;
  static constexpr int kMaxChannels = 256;

  struct Owner {
    int source = 0;
    bool main = false;
    float scale = 1;
  };

  MixerAudioBackend() = default;

  static int ToMixer(float volume) {
    // Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90 instead of 89.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
  }

  // Sized by the count the mixer really granted, so each index into owners_ is an existing
  // channel.
  void Allocate(int channels) { owners_.resize(Mix_AllocateChannels(channels)); }

  bool Owns(int channel, int source, bool main) const {
    return owners_[channel].source == source && owners_[channel].main == main;
  }

  void Halt(int channel) {
    Mix_HaltChannel(channel);
    owners_[channel] = {};
  }

  // Paused channels still count as playing and are not reused. When none is free the pool doubles,
  // 32 to 64 to 128 to 256, and the first new channel is returned; at 256, or if the mixer grants
  // no more, the result is -1.
  int FreeChannel() {
    // Only this thread starts channels; the mixer only ever ends them, so a free one stays free.
    for (int ch = 0; ch < static_cast<int>(owners_.size()); ++ch) {
      if (!Mix_Playing(ch)) return ch;
    }
    if (owners_.size() < kMaxChannels) {
      int first = static_cast<int>(owners_.size());
      Allocate(first * 2);
      if (static_cast<int>(owners_.size()) > first) return first;
    }
    return -1;
  }

  int Start(int source, bool main, const AudioClip& clip, bool loop, float volume, float scale) {
    if (!clip.chunk_) return -1;  // a silent clip
    int channel = FreeChannel();
    if (channel < 0) {
      if (!warnedFull_) Log::Error("sound: every channel is busy, dropping sounds");
      // Logged once for the life of this backend, so a crowded scene does not flood the log.
      warnedFull_ = true;
      return -1;
    }
    Mix_Volume(channel, ToMixer(volume * scale));
    // A loop count of -1 repeats until halted, and 0 plays the clip once.
    if (Mix_PlayChannel(channel, clip.chunk_, loop ? -1 : 0) < 0) {
      Log::Error("audio clip " + clip.name() + ": " + Mix_GetError());
      return -1;
    }
    // Recorded only after the start succeeded. The scale is kept so that SetVolume can work out
    // the loudness again.
    owners_[channel] = {source, main, scale};
    return channel;
  }

  int bytesPerSecond_ = 0;
  std::vector<Owner> owners_;          // by channel
  std::unordered_map<int, int> main_;  // source to the channel of its own clip
  bool warnedFull_ = false;
};

std::unique_ptr<AudioBackend> OpenMixerAudioBackend() {
  return MixerAudioBackend::Open();
}
