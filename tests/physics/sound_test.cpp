// The physics game's sound: the stored switch applied at the next start, the music it starts
// and stops, and the completion sound once per completed level while the sound is on.

#include <string>
#include <vector>

#include "games/physics/button_sound_status.h"
#include "games/physics/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "play_fixture.h"

namespace GameBrainPhysics {
namespace {

class PhysicsSoundTest : public PlayTest {
 protected:
  void SetUp() override {
    AudioClips::Clear();
    PlayTest::SetUp();
    AudioLog::Clear();
  }
  void TearDown() override {
    PlayTest::TearDown();
    Audio::Shutdown();
    AudioClips::Clear();
  }

  // The scene's sound object: fields set before it comes alive.
  BrainPhysics_SoundManager* MakeSound() {
    auto root = GameObject::New("PhysicsSound");
    auto* music = root->AddChild(GameObject::New("Music"))->AddComponent<AudioSource>();
    music->clip = AudioClips::Get("music");
    music->loop = true;
    auto* effects = root->AddChild(GameObject::New("Effects"))->AddComponent<AudioSource>();
    auto* sound = root->AddComponent<BrainPhysics_SoundManager>();
    sound->musicSource = music;
    sound->soundSource = effects;
    sound->sounds = {AudioClips::Get("complete")};
    SceneManager::GetActiveScene().Add(std::move(root));
    engine->Step();  // its start
    return sound;
  }

  // Plays the level of two balls to its completion (or two seconds).
  void CompleteLevel() {
    ASSERT_TRUE(manager->InitGame(0, false));
    engine->Step();
    StartPlaying({-4, 6});
    StepSeconds(2);
    ASSERT_EQ(manager->gameState, GameState::CompleteMission);
  }

  static std::vector<AudioLogEntry> CompletionSounds() {
    return AudioLog::Of(AudioLogKind::OneShot, "complete");
  }
  static size_t MusicStarts() { return AudioLog::Of(AudioLogKind::Play, "music").size(); }
};

TEST_F(PhysicsSoundTest, TheCompletionSoundPlaysOncePerCompletionLouderAndNeverWhenOff) {
  UseLevels({LevelText(kTwoBalls)});
  BrainPhysics_SoundManager* sound = MakeSound();
  EXPECT_EQ(MusicStarts(), 1u);

  CompleteLevel();
  CompleteLevel();
  auto played = CompletionSounds();
  ASSERT_EQ(played.size(), 2u);  // both balls saw the touch, one sound per level
  EXPECT_EQ(played[0].object, "Effects");
  EXPECT_FLOAT_EQ(played[0].volume, 1);  // the doubled scale, capped at the player's full volume

  sound->ToggleSound(false);
  EXPECT_FALSE(sound->musicSource->isPlaying());
  EXPECT_EQ(AudioLog::Of(AudioLogKind::Stop).front().object, "Music");
  CompleteLevel();
  EXPECT_EQ(CompletionSounds().size(), 2u);

  sound->ToggleSound(true);
  EXPECT_EQ(MusicStarts(), 2u);
  CompleteLevel();
  EXPECT_EQ(CompletionSounds().size(), 3u);
}

TEST_F(PhysicsSoundTest, TheButtonStoresTheSwitchAndTheNextStartAppliesIt) {
  const std::string file = (folder / "prefs.sqlite3").string();
  PlayerPrefs::Open(file);
  MakeSound();
  auto* holder = GameObject::Create("SoundButton");
  auto* icon = holder->AddComponent<Image>();
  auto* button = holder->AddComponent<Button>();
  auto* status = holder->AddComponent<BrainPhysics_ButtonSoundStatus>();
  auto on = Sprites::White(), off = Sprites::Circle(8);
  status->spriteOn = on;
  status->spriteOff = off;
  status->imageButton = icon;
  engine->Step();
  EXPECT_EQ(icon->sprite, on);

  button->Click();
  EXPECT_EQ(icon->sprite, off);
  EXPECT_FALSE(BrainPhysics_SoundManager::Instance()->musicSource->isPlaying());
  engine.reset();
  PlayerPrefs::Close();

  // the next start: the store read again from its file
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("IS_SOUND_ON", -1), 0);
  engine = std::make_unique<Engine>();
  AudioLog::Clear();
  BrainPhysics_SoundManager* sound = MakeSound();
  EXPECT_FALSE(sound->IsSoundOn);
  EXPECT_EQ(MusicStarts(), 0u);
  manager = BuildBoard();
  manager->pointerSource = [this] { return finger; };
  UseLevels({LevelText(kTwoBalls)});
  engine->Step();
  CompleteLevel();
  EXPECT_TRUE(CompletionSounds().empty());
  PlayerPrefs::Close();
}

}  // namespace
}  // namespace GameBrainPhysics
