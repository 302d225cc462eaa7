/*
 * Checks audio sources and clips twice over: against the recorder, which logs what would have
 * sounded, and against a real SDL device opened with drivers that need no hardware. Recorder tests
 * advance the engine and compare log entries, so their timing is exact. Device tests run against a
 * mixer on the wall clock, so they poll until a condition holds. The clip cache, the sounds
 * folder, the log and the environment variables are shared by the whole process, so a test that
 * redirects one of them has to put it back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/asset_locator.h"
#include "platform/engine/time.h"
#include "support/audio_fixture.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side apart, and removing the folder first
// clears what an earlier run with the same id may have left.
fs::path TempFolder(const std::string& name) {
  fs::path folder =
      fs::temp_directory_path() / ("pt_audio_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

bool SameEntry(const AudioLogEntry& e, int frame, const char* object, const char* clip,
               AudioLogKind kind, float volume) {
  // Volumes are compared exactly. That works because the expected values 1, 0.5, 0.25 and 0 have
  // exact float forms; a value such as 0.1 would need a tolerance.
  return e.frame == frame && e.object == object && e.clip == clip && e.kind == kind &&
         e.volume == volume;
}

}  // namespace

TEST_F(AudioTest, RecorderLogsWhatWouldHaveSounded) {
  AudioSource* music = MakeSource("Music", "music", true);
  AudioSource* effects = MakeSource("Effects", nullptr);
  effects->volume = 0.5f;
  engine->StepFrames(3);
  // Taken after the warm-up frames and before the first play, so entries made before the next step
  // carry f and the stop after it carries f + 1.
  const int f = Time::frameCount();

  music->Play();
  effects->PlayOneShot(AudioClips::Get("block_move"));
  effects->PlayOneShot(AudioClips::Get("star_ping"), 0.5f);
  engine->Step();
  music->Stop();
  music->Stop();  // nothing sounds any more: no second entry

  const auto& log = AudioLog::Entries();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(SameEntry(log[0], f, "Music", "music", AudioLogKind::Play, 1));
  EXPECT_TRUE(SameEntry(log[1], f, "Effects", "block_move", AudioLogKind::OneShot, 0.5f));
  // The one-shot scale multiplies the source's volume: 0.5 * 0.5 = 0.25. The entry before it used
  // the default scale and kept 0.5.
  EXPECT_TRUE(SameEntry(log[2], f, "Effects", "star_ping", AudioLogKind::OneShot, 0.25f));
  EXPECT_TRUE(SameEntry(log[3], f + 1, "Music", "music", AudioLogKind::Stop, 0));
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, RecorderFollowsClipLengthsInRealTime) {
  AudioSource* music = MakeSource("Music", "music", true);
  AudioSource* click = MakeSource("Click", "block_move");
  Time::SetTimeScale(0);  // sound runs on real time, not game time
  music->Play();
  click->Play();
  click->PlayOneShot(AudioClips::Get("star_ping"));
  EXPECT_TRUE(click->isPlaying());

  // isPlaying follows the source's own clip and not its one-shots, so it turns false here while
  // the ping still sounds.
  engine->StepSeconds(0.2);  // past the 0.09 s click, within the 0.6 s ping
  EXPECT_FALSE(click->isPlaying());
  // Stop also ends one-shots. The click is already over, so the single entry names the ping.
  click->Stop();
  ASSERT_EQ(AudioLog::Of(AudioLogKind::Stop).size(), 1u) << "the ping still sounded";
  EXPECT_EQ(AudioLog::Of(AudioLogKind::Stop)[0].clip, "star_ping");

  engine->StepSeconds(30);  // longer than the music: it loops
  EXPECT_TRUE(music->isPlaying());
  music->loop = false;
  music->Play();  // from the start again, this time once
  // Stops half a second short of the end; the further second then passes the end by half a second.
  // Without a restart from the beginning, the first check would fail, as 30 seconds have already
  // run.
  engine->StepSeconds(music->clip->length() - 0.5);
  EXPECT_TRUE(music->isPlaying());
  engine->StepSeconds(1);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, SourceFollowsItsObjectsLifecycle) {
  AudioSource* music = MakeSource("Music", "music", true);
  music->SetEnabled(false);
  // Neither call is remembered: enabling the source below does not start it, and it takes a new
  // Play.
  music->Play();
  music->PlayOneShot(AudioClips::Get("block_move"));
  EXPECT_TRUE(AudioLog::Entries().empty()) << "a disabled source plays nothing";

  music->SetEnabled(true);
  music->Play();
  // Deactivating the object stops its source, which logs a stop just as an explicit call would.
  music->gameObject()->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  ASSERT_EQ(AudioLog::Of(AudioLogKind::Stop).size(), 1u);

  auto detached = GameObject::New("Jingle");
  auto* jingle = detached->AddComponent<AudioSource>();
  jingle->clip = AudioClips::Get("complete");
  // Has no effect while the object is outside a scene. The clip starts when the tree is added and
  // its components wake, so fields can still be set until then.
  jingle->playOnAwake = true;
  EXPECT_TRUE(AudioLog::Of(AudioLogKind::Play, "complete").empty());
  SceneManager::GetActiveScene().Add(std::move(detached));
  EXPECT_EQ(AudioLog::Of(AudioLogKind::Play, "complete").size(), 1u);

  Destroy(jingle->gameObject());
  // Destroy is carried out at the end of the frame, so the stop is logged only after this step.
  engine->Step();
  EXPECT_EQ(AudioLog::Of(AudioLogKind::Stop, "complete").size(), 1u);
}

TEST_F(AudioTest, MutedSourcePlaysAtNoVolume) {
  AudioSource* music = MakeSource("Music", "music", true);
  music->mute = true;
  // The clamp shows in the second entry: 3 is logged as 1 once the source is no longer muted. The
  // first entry is 0 because mute overrides the volume, though the source still counts as playing.
  music->volume = 3;  // clamped
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  music->mute = false;
  music->PlayOneShot(AudioClips::Get("block_move"));
  ASSERT_EQ(AudioLog::Entries().size(), 2u);
  EXPECT_EQ(AudioLog::Entries()[0].volume, 0);
  EXPECT_EQ(AudioLog::Entries()[1].volume, 1);
}

TEST_F(AudioTest, ClipsLoadOnceFromTheSoundsFolder) {
  const AudioClip* click = AudioClips::Get("block_move");
  ASSERT_NE(click, nullptr);
  // The same pointer means that the second request was served from the clips already loaded.
  EXPECT_EQ(AudioClips::Get("block_move"), click);
  EXPECT_EQ(click->name(), "block_move");
  EXPECT_FALSE(click->isSilent());
  EXPECT_NEAR(click->length(), 0.09, 0.001);
  // The extension may be given or left out.
  EXPECT_NEAR(AudioClips::Get("block_move.wav")->length(), 0.09, 0.001);
  // An empty name means no clip: it gives null and logs no error, unlike a name whose file is
  // missing, which gives a silent clip.
  EXPECT_EQ(AudioClips::Get(""), nullptr);
  EXPECT_TRUE(errors.empty());
}

// The length bounds catch a clip replaced by one of the wrong kind, such as a tap that lasts a
// second. The size limit covers every file in the folder, including those absent from the table.
TEST_F(AudioTest, ShippedClipsAreSmallAndSound) {
  struct Case {
    const char* name;
    float minSeconds, maxSeconds;
  };
  const Case cases[] = {{"block_move", 0.03f, 0.3f}, {"move_out", 0.2f, 1.0f},
                        {"complete", 0.5f, 2.5f},    {"congrats_reward", 0.5f, 2.5f},
                        {"block_drop", 0.1f, 0.6f},  {"star_ping", 0.1f, 1.0f},
                        {"button_tap", 0.02f, 0.2f}, {"music", 20.f, 30.f}};
  uintmax_t bytes = 0;
  for (const Case& c : cases) {
    const AudioClip* clip = AudioClips::Get(c.name);
    EXPECT_FALSE(clip->isSilent()) << c.name;
    EXPECT_GE(clip->length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
  }
  for (const auto& file : fs::directory_iterator(AudioClips::Folder())) bytes += file.file_size();
  EXPECT_LT(bytes, 2u * 1024 * 1024);
  EXPECT_TRUE(errors.empty());
}

TEST_F(AudioTest, MissingOrBrokenFileLogsOnceAndPlaysSilence) {
  fs::path folder = TempFolder("broken");
  std::ofstream(folder / "broken.wav") << "RIFF....WAVEnot really";
  fs::create_directory(folder / "folder.wav");  // opens, but cannot be read
  AudioClips::SetFolder(folder.string());
  for (const char* name : {"no_such_clip", "broken", "folder"}) {
    SCOPED_TRACE(name);
    // Cleared each round, so the count below covers this name alone.
    errors.clear();
    // The first request logs the error. The second must find the silent clip already kept and add
    // nothing, which leaves exactly one.
    AudioClips::Get(name);
    const AudioClip* clip = AudioClips::Get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isSilent());
    EXPECT_EQ(clip->length(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];

    AudioSource* source = MakeSource("Source", name);
    source->Play();
    // A silent clip has length 0, so there is nothing to play and callers need no null check.
    EXPECT_FALSE(source->isPlaying());
  }
  // Drops the silent clips and points back to the shipped folder before the temporary one is
  // deleted; otherwise later tests would look for their clips in a folder that is gone.
  AudioClips::Clear();
  AudioClips::SetFolder(AssetLocator::Path("sounds"));
  fs::remove_all(folder);
}

// The real device, through SDL's drivers that need no sound card.
class AudioDeviceTest : public AudioTest {
 protected:
  bool OpenDevice(const char* driver) {
    // The driver is chosen through the environment just for this Init and removed again at once,
    // so a later Init is not bound to it.
    setenv("SDL_AUDIODRIVER", driver, 1);
    bool opened = Audio::Init(false);
    unsetenv("SDL_AUDIODRIVER");
    return opened;
  }
  // Waits for the mixer thread, which runs on the wall clock.
  static bool WaitFor(const std::function<bool()>& done) {
    // The steady clock is not moved by changes to the system time. The condition is checked before
    // the deadline, so one that already holds returns true without sleeping; after three seconds
    // the answer is false.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
};

TEST_F(AudioDeviceTest, DevicePlaysLoopsAndOverlappingEffects) {
  const AudioClip* music = AudioClips::Get("music");  // loaded before the device opens
  if (!OpenDevice("dummy")) GTEST_SKIP() << "no dummy audio driver";
  ASSERT_TRUE(Audio::HasDevice());
  EXPECT_NEAR(music->length(), 20, 0.01);

  AudioSource* musicSource = MakeSource("Music", "music", true);
  AudioSource* click = MakeSource("Click", "block_move");
  musicSource->Play();
  click->Play();
  // A hundred overlapping effects on one source must neither cut off the music nor keep the click
  // from ending.
  for (int i = 0; i < 100; ++i) click->PlayOneShot(AudioClips::Get("move_out"));
  EXPECT_TRUE(musicSource->isPlaying());
  EXPECT_TRUE(WaitFor([&] { return !click->isPlaying(); })) << "the click never ended";
  EXPECT_TRUE(musicSource->isPlaying());
  musicSource->Stop();
  EXPECT_FALSE(musicSource->isPlaying());

  AudioSource* broken = MakeSource("Broken", "no_such_clip");
  broken->Play();
  EXPECT_FALSE(broken->isPlaying());
  EXPECT_EQ(errors.size(), 1u) << "only the missing clip is an error";
  EXPECT_TRUE(AudioLog::Entries().empty()) << "the device does not record";

  // Shut down while the sources still exist: they must cope with the device going away under them
  // and report that nothing plays.
  Audio::Shutdown();
  EXPECT_FALSE(Audio::HasDevice());
  EXPECT_FALSE(musicSource->isPlaying());
}

TEST_F(AudioDeviceTest, UnusableDeviceFallsBackToTheRecorder) {
  EXPECT_FALSE(OpenDevice("no_such_driver"));
  EXPECT_FALSE(Audio::HasDevice());
  // The failed opening is reported once, and from then on plays go to the log as if no device had
  // been asked for.
  ASSERT_EQ(errors.size(), 1u);
  MakeSource("Music", "music", true)->Play();
  EXPECT_EQ(AudioLog::Of(AudioLogKind::Play, "music").size(), 1u);
}

// Runs the same play audible and then muted, and reads the samples the device wrote to its file.
// The muted round shows that mute reaches the mix itself and not just the reported state.
TEST_F(AudioDeviceTest, DiskDeviceWritesTheMixedSoundAndSilenceWhenMuted) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "audible");
    fs::path out = TempFolder("disk") / "out.raw";
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    if (!OpenDevice("disk")) GTEST_SKIP() << "no disk audio driver";
    AudioSource* music = MakeSource(muted ? "Muted" : "Music", "music", true);
    music->mute = muted;
    // The device writes silence from the moment it opens, however long the machine takes to
    // get here: look for the music only after what was written before the play.
    std::error_code ec;
    const uintmax_t before = fs::exists(out) ? fs::file_size(out, ec) : 0;
    music->Play();
    ASSERT_TRUE(
        WaitFor([&] { return fs::exists(out) && fs::file_size(out, ec) > before + 64 * 1024; }));
    // Closes the device before the file is read, so it no longer grows while its size is taken and
    // its samples are loaded.
    Audio::Shutdown();
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(out, std::ios::binary);
    // Rounds an odd offset down to a whole 16-bit sample, for example 4097 to 4096. Starting on
    // the odd byte would pair halves of neighbouring samples and give false peaks.
    in.seekg(static_cast<std::streamoff>(before & ~uintmax_t{1}));
    std::vector<int16_t> samples((fs::file_size(out) - before) / 2);
    in.read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * 2));
    int16_t peak = 0;
    for (int16_t s : samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    if (muted) {
      EXPECT_EQ(peak, 0);
    } else {
      EXPECT_GT(peak, 1000) << "the music should be clearly audible";
      EXPECT_LT(peak, 32000) << "and not clip";
    }
    fs::remove_all(out.parent_path());
  }
}
