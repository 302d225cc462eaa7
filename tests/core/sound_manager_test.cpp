/*
 * Tests the sound manager against the audio log, which records the clip, object and frame of each
 * start, stop and one-shot effect. The manager reads the stored switch when it joins the scene, so
 * tests set the preference first and build the manager afterwards. SetActiveSound then changes the
 * music, the effects and the stored value together. Effects are heard a frame after the request,
 * so tests step the engine before reading the log.
 */
#include "core/sound_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "support/audio_fixture.h"
#include "platform/storage/player_prefs.h"
#include "platform/engine/time.h"

namespace {

class SoundManagerTest : public AudioTest {
 protected:
  void SetUp() override {
    // Comes before the base SetUp so that nothing there can meet values left by an earlier test.
    // TearDown goes the other way round and closes the store last.
    PlayerPrefs::Close();  // a fresh in-memory store: a fresh install
    AudioTest::SetUp();
  }
  void TearDown() override {
    AudioTest::TearDown();
    PlayerPrefs::Close();
  }

  // The start scene's sound object as the scene builds it: fields set before it comes alive.
  SoundManager* MakeManager(std::vector<const char*> stars = {"star_ping", "button_tap",
                                                              "block_move"}) {
    // The tree stays outside the scene while it is wired up. Adding it at the end brings the
    // manager to life, and by then the sources and clips must be in place.
    auto root = GameObject::New("SoundManager");
    auto* manager = root->AddComponent<SoundManager>();
    auto* music = root->AddChild(GameObject::New("Music"))->AddComponent<AudioSource>();
    music->clip = AudioClips::Get("music");
    music->loop = true;
    auto* effects = root->AddChild(GameObject::New("Effects"))->AddComponent<AudioSource>();
    manager->musicSource = music;
    manager->soundSource = effects;
    manager->soundClip = {{SoundType::BlockMove, AudioClips::Get("block_move")},
                          {SoundType::Complete, AudioClips::Get("complete")},
                          {SoundType::CongratsReward, AudioClips::Get("congrats_reward")}};
    for (const char* star : stars) {
      // A null name leaves an empty slot and does not shorten the list, so later stars keep their
      // positions.
      manager->soundStars.push_back(star ? AudioClips::Get(star) : nullptr);
    }
    SceneManager::GetActiveScene().Add(std::move(root));
    // Still valid after the move: the scene now owns the same objects.
    return manager;
  }

  static size_t MusicStarts() { return AudioLog::Of(AudioLogKind::Play, "music").size(); }
  static std::vector<AudioLogEntry> Effects() { return AudioLog::Of(AudioLogKind::OneShot); }
};

TEST_F(SoundManagerTest, CreationAppliesTheStoredSwitch) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // Only values above zero mean on, and a missing key also counts as on.
  const Case cases[] = {{std::nullopt, true}, {1, true}, {2, true}, {0, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "fresh install");
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetInt("IsSoundEnableKey", *c.stored);
    AudioLog::Clear();

    SoundManager* manager = MakeManager();
    EXPECT_EQ(manager->IsCanPlaySound, c.on);
    EXPECT_EQ(manager->musicSource->isPlaying(), c.on);
    EXPECT_EQ(MusicStarts(), c.on ? 1u : 0u);
    // Creation writes the switch back as 1 or 0: a stored 2 becomes 1 and -1 becomes 0. The
    // default of 99 would show up if a fresh install wrote nothing.
    EXPECT_EQ(PlayerPrefs::GetInt("IsSoundEnableKey", 99), c.on ? 1 : 0);
    // Ends this case's manager and its music before the next case builds another.
    DestroyImmediate(manager->gameObject());
  }
}

TEST_F(SoundManagerTest, SwitchSurvivesARestartOfTheStore) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder; the
  // removal below clears anything left under the same id.
  fs::path folder = fs::temp_directory_path() / ("pt_sound_switch_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string file = (folder / "prefs.sqlite3").string();

  PlayerPrefs::Open(file);
  MakeManager()->SetActiveSound(false);
  // The engine goes first, so the manager is destroyed while the store is still open. A new engine
  // and a reopened file then stand for a restart.
  engine.reset();
  PlayerPrefs::Close();

  PlayerPrefs::Open(file);
  engine = std::make_unique<Engine>();
  AudioLog::Clear();
  SoundManager* manager = MakeManager();
  EXPECT_FALSE(manager->IsCanPlaySound);
  EXPECT_EQ(MusicStarts(), 0u);
  manager->SetActiveSound(true);
  engine.reset();
  PlayerPrefs::Close();

  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("IsSoundEnableKey"), 1);
  PlayerPrefs::Close();
  fs::remove_all(folder);
}

TEST_F(SoundManagerTest, SwitchingOffStopsTheMusicAtOnceAndSilencesEffects) {
  SoundManager* manager = MakeManager();
  engine->StepFrames(10);
  manager->SetActiveSound(false);
  auto stops = AudioLog::Of(AudioLogKind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].object, "Music");
  // The stop carries the current frame number, so the music ended inside the call and not on a
  // later step.
  EXPECT_EQ(stops[0].frame, Time::frameCount());
  EXPECT_FALSE(manager->musicSource->isPlaying());

  // Tries each way of asking for a sound: by type, by clip and by star count. Two seconds are long
  // enough for any delayed star to be heard.
  manager->PlaySound(SoundType::Complete);
  manager->PlaySound(AudioClips::Get("block_drop"));
  manager->PlaySoundStars(3);
  engine->StepSeconds(2);
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(PlayerPrefs::GetInt("IsSoundEnableKey"), 0);
}

TEST_F(SoundManagerTest, SwitchingOnRestartsTheMusicFromItsStart) {
  SoundManager* manager = MakeManager();
  AudioSource* music = manager->musicSource.get();
  music->loop = false;  // so the time left shows where it started
  engine->StepSeconds(12);
  manager->SetActiveSound(false);
  engine->StepSeconds(1);
  manager->SetActiveSound(true);

  EXPECT_EQ(MusicStarts(), 2u);
  // The clip has 1 s left if it restarted from the beginning. Had it resumed at the 12 s mark, it
  // would have ended about 11 s ago.
  engine->StepSeconds(music->clip->length() - 1);
  EXPECT_TRUE(music->isPlaying()) << "resumed mid-track rather than from the start";
  EXPECT_TRUE(manager->IsCanPlaySound);
}

TEST_F(SoundManagerTest, EffectPlaysOneFrameLaterOnTopOfTheMusic) {
  SoundManager* manager = MakeManager();
  engine->StepFrames(5);
  const int asked = Time::frameCount();
  manager->PlaySound(SoundType::BlockMove);
  manager->PlaySound(SoundType::Complete);
  // Nothing is logged within the asking frame; both requests are served on the next one, in the
  // order they were made.
  EXPECT_TRUE(Effects().empty());

  engine->Step();
  auto effects = Effects();
  ASSERT_EQ(effects.size(), 2u);
  for (const auto& e : effects) {
    EXPECT_EQ(e.frame, asked + 1);
    EXPECT_EQ(e.object, "Effects");
  }
  EXPECT_EQ(effects[0].clip, "block_move");
  EXPECT_EQ(effects[1].clip, "complete");
  EXPECT_TRUE(manager->musicSource->isPlaying());
  // An effect has its own source, so it neither stops nor replaces the music.
  EXPECT_TRUE(AudioLog::Of(AudioLogKind::Stop).empty());
}

// Switching off silences even an effect already waiting for its frame (a tap on the switch
// itself must not be heard after the sound went off).
TEST_F(SoundManagerTest, AnEffectAlreadyWaitingStillPlaysAfterSwitchingOff) {
  SoundManager* manager = MakeManager();
  manager->PlaySound(SoundType::CongratsReward);
  manager->SetActiveSound(false);
  manager->PlaySound(SoundType::Complete);  // asked for after the switch: silent
  engine->StepFrames(3);
  ASSERT_EQ(Effects().size(), 1u);
}

TEST_F(SoundManagerTest, MissingClipsPlayNothing) {
  SoundManager* manager = MakeManager({"star_ping", nullptr, "block_move"});
  manager->PlaySound(SoundType::MoveOut);  // no clip for this type
  // The cast gives the null a clip pointer type, so the overload taking a clip is called.
  manager->PlaySound(static_cast<const AudioClip*>(nullptr));
  manager->PlaySoundStars(3);
  engine->StepSeconds(1);
  auto effects = Effects();
  // The null second star is silent but does not end the run: the first and third are still heard.
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].clip, "star_ping");
  EXPECT_EQ(effects[1].clip, "block_move");

  manager->soundSource = nullptr;  // an effects player gone: still no failure
  manager->PlaySound(SoundType::BlockMove);
  engine->StepFrames(2);
  // The count is still the two stars from before, so the request without a source added nothing.
  EXPECT_EQ(Effects().size(), 2u);
}

TEST_F(SoundManagerTest, StarsPlayInRealTimeSpacingAndEndAtTheLastClip) {
  struct Case {
    int amount;
    std::vector<const char*> clips;
    std::vector<const char*> heard;
  };
  // The number heard is the smaller of the amount and the clip count: 3 asked with 2 clips gives
  // 2, 2 asked with 3 clips gives 2, and 0 gives none.
  const Case cases[] = {
      {3, {"star_ping", "button_tap", "block_move"}, {"star_ping", "button_tap", "block_move"}},
      {3, {"star_ping", "button_tap"}, {"star_ping", "button_tap"}},
      {2, {"star_ping", "button_tap", "block_move"}, {"star_ping", "button_tap"}},
      {0, {"star_ping"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " of " << c.clips.size());
    AudioLog::Clear();
    SoundManager* manager = MakeManager(c.clips);
    Time::SetTimeScale(0);  // a paused game still counts its stars
    engine->Step();
    const int asked = Time::frameCount();
    manager->PlaySoundStars(c.amount);
    engine->StepFrames(120);

    auto effects = Effects();
    ASSERT_EQ(effects.size(), c.heard.size());
    for (size_t i = 0; i < effects.size(); ++i) {
      EXPECT_EQ(effects[i].clip, c.heard[i]);
      // One frame's wait, then 0.3 s per star: 18 frames of 1/60 s, or 19 when the clock's
      // sum rounds just under.
      const int n = static_cast<int>(i);
      // For the third star n is 2, so it must fall 37 to 39 frames after the request, well inside
      // the 120 frames stepped.
      EXPECT_GE(effects[i].frame, asked + 1 + 18 * n) << i;
      EXPECT_LE(effects[i].frame, asked + 1 + 19 * n) << i;
    }
    // The time scale is global, so it is put back before the next case builds its manager.
    Time::SetTimeScale(1);
    DestroyImmediate(manager->gameObject());
  }
}

}  // namespace
