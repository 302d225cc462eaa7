// The silent backend: keeps track of what each source would be playing, by the engine's real
// time, and logs every start and every stop that silenced something.

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_log.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace {

// Measures clips and works out by arithmetic when each sound would end, without producing any
// audio. Prepare tries the bytes as Ogg Vorbis, then as WAV, and stores the length. Play and
// PlayOneShot log the start and note times in sources_, keyed by source id; Stop and IsPlaying
// compare those times with the present one. Prepare has to come before Play, which copies the
// length into the voice. No timer clears finished sounds: an entry stays until Stop erases it.
uint64_t ReadLe(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Seconds of an Ogg Vorbis stream: the last page's sample position over the rate in the
// identification header. Returns a negative value when the bytes are not such a stream.
double OggVorbisSeconds(const std::vector<unsigned char>& f) {
  // The minimum size also keeps f[26] in range and stops f.size() - 27 further down from wrapping
  // around.
  if (f.size() < 58 || std::memcmp(f.data(), "OggS", 4) != 0) return -1;
  // Byte 26 counts the entries of the segment table that follows the 27 fixed header bytes, so
  // with one entry the first packet starts at byte 28.
  size_t packet = 27 + f[26];
  if (packet + 16 > f.size() || f[packet] != 1 || std::memcmp(&f[packet + 1], "vorbis", 6) != 0) {
    return -1;
  }
  uint64_t rate = ReadLe(&f[packet + 12], 4);
  if (rate == 0) return -1;
  // Searching backwards makes the first match the last page. Starting 27 bytes before the end
  // leaves room for the position field read at a match. A last position of 96000 at 48000 Hz gives
  // 2 seconds.
  for (size_t at = f.size() - 27; at > 0; --at) {
    if (std::memcmp(&f[at], "OggS", 4) == 0) {
      return static_cast<double>(ReadLe(&f[at + 6], 8)) / static_cast<double>(rate);
    }
  }
  return -1;
}

double WavSeconds(const std::vector<unsigned char>& f) {
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(f.data(), static_cast<int>(f.size()));
  // The 1 makes SDL close rw itself, on failure as well, so no path here has to.
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &bytes)) return -1;
  SDL_FreeWAV(buffer);
  // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz are 44100
  // frames, or 1 second.
  double frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8.0 * wavFormat.channels;
  return frameBytes > 0 && wavFormat.freq > 0 ? bytes / frameBytes / wavFormat.freq : -1;
}

}  // namespace

class RecorderAudioBackend final : public AudioBackend {
 public:
  bool IsDevice() const override { return false; }

  void Prepare(AudioClip& clip) override {
    double seconds = OggVorbisSeconds(clip.file_);
    if (seconds < 0) seconds = WavSeconds(clip.file_);
    if (seconds < 0) {
      Log::Error("audio clip " + clip.name_ + ": " + clip.path_ +
                 " is not a readable WAV or OGG file, playing silence");
      // An unreadable clip can still be played: the start is logged, but with length 0 it never
      // counts as sounding, even when looped.
      clip.silent_ = true;
      clip.length_ = 0;
      return;
    }
    clip.length_ = static_cast<float>(seconds);
  }

  void Release(AudioClip&) override {}

  void Play(int source, const std::string& object, const AudioClip& clip, bool loop,
            float volume) override {
    Record(object, clip.name(), AudioLogKind::Play, volume);
    // The new voice overwrites the old one without a Stop entry; one-shots of the source are left
    // alone.
    sources_[source].main = Voice{clip.name(), Time::unscaledTime(), clip.length(), loop};
  }

  void PlayOneShot(int source, const std::string& object, const AudioClip& clip, float volume,
                   float scale) override {
    Record(object, clip.name(), AudioLogKind::OneShot, volume * scale);
    Source& state = sources_[source];
    double end = Time::unscaledTime() + clip.length();
    // A short effect started during a longer one changes nothing: with ends at 5.0 and 3.0, the
    // one at 5.0 stays on record.
    if (end > state.oneShotsEnd) {
      state.oneShotsEnd = end;
      state.lastOneShot = clip.name();
    }
  }

  void Stop(int source, const std::string& object) override {
    auto it = sources_.find(source);
    if (it == sources_.end()) return;
    double now = Time::unscaledTime();
    const Source& state = it->second;
    // At most one entry is logged per stop. A sounding main clip takes precedence over one-shots,
    // and a source whose sounds have all ended is dropped without an entry.
    if (state.main && state.main->Sounding(now)) {
      Record(object, state.main->clip, AudioLogKind::Stop, 0);
    } else if (now < state.oneShotsEnd) {
      Record(object, state.lastOneShot, AudioLogKind::Stop, 0);
    }
    sources_.erase(it);
  }

  bool IsPlaying(int source) override {
    auto it = sources_.find(source);
    return it != sources_.end() && it->second.main &&
           it->second.main->Sounding(Time::unscaledTime());
  }

  // The log holds the volume at each start, so later changes leave no trace.
  void SetVolume(int, float) override {}
  void SetPaused(bool) override {}

 private:
  struct Voice {
    std::string clip;
    double start;
    float length;
    bool loop;
    bool Sounding(double now) const { return length > 0 && (loop || now - start < length); }
  };
  struct Source {
    std::optional<Voice> main;
    // One-shots only matter for whether a stop silences something: the last to end is enough.
    double oneShotsEnd = 0;
    std::string lastOneShot;
  };

  static void Record(const std::string& object, const std::string& clip, AudioLogKind kind,
                     float volume) {
    AudioLog::Add({Time::frameCount(), object, clip, kind, volume});
  }

  std::unordered_map<int, Source> sources_;
};

std::unique_ptr<AudioBackend> MakeRecorderAudioBackend() {
  return std::make_unique<RecorderAudioBackend>();
}
