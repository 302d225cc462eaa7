// The completion of a level in the physics scene as the program builds it: the flash, the
// picture taken from the frame that was drawn, and the end screen showing that picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/game_scenes.h"
#include "games/physics/game_features_manager.h"
#include "games/physics/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/render/screen_capture.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace GameBrainPhysics {
namespace {

namespace fs = std::filesystem;

class CompletionPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    Audio::Init(true);
    PlayerPrefs::Close();
    Input::Reset();
    folder = fs::temp_directory_path() / ("pt-physics-picture-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Application::SetPersistentDataPath(folder.string());
    engine = std::make_unique<Engine>(EngineSettings{3});
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    RegisterApplicationScenes();
    physics_scene::PhysicsScreens::IsShowedSplash = true;  // no welcome gift over the board
    SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BrainPhysics));
    engine->StepFrames(30);
    manager = BrainPhysics_GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    screens = FindObjectOfType<physics_scene::PhysicsScreens>();
    ASSERT_NE(screens, nullptr);
  }
  void TearDown() override {
    backend.reset();
    engine.reset();
    Input::Reset();
    PlayerPrefs::Close();
    Audio::Shutdown();
    fs::remove_all(folder);
    Log::SetStderr(true);
  }

  // Level 1 on the playing screen, its play started, and its mission done at once.
  void CompleteFirstLevel() {
    ASSERT_TRUE(manager->InitGame(0, false));
    manager->seams.openPlayingScreen();
    engine->StepFrames(10);
    manager->gameState = GameState::Playing;
    BrainPhysics_GameManager::ReportMissionDone();
  }

  fs::path folder;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<HeadlessBackend> backend;
  BrainPhysics_GameManager* manager = nullptr;
  physics_scene::PhysicsScreens* screens = nullptr;
};

// What happened, in order, and whether a picture was there at that moment.
struct Seen {
  static inline std::vector<std::string>* steps = nullptr;
  static void Note(const char* step) {
    auto* features = BrainPhysics_GameFeaturesManager::Instance();
    bool picture = features && !features->screenShotImage.empty();
    steps->push_back(std::string(step) + (picture ? " +picture" : ""));
  }
  static void Complete(const EventCompleteMission&) { Note("complete"); }
  static void Pre(const Event_DoSplashEffect_Pre&) { Note("splash"); }
  static void SplashDone(const EventSplashEffectComplete&) { Note("splash done"); }
  static void EndScreen(const EventShowFinishLevelUI&) { Note("end screen"); }
};

bool Near(RgbaPixel a, RgbaPixel b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

TEST_F(CompletionPictureTest, TheEndScreenShowsTheFrameDrawnWhenTheFlashHadFaded) {
  std::vector<std::string> steps;
  Seen::steps = &steps;
  EventManager* bus = EventManager::Instance();
  bus->AddListener<EventCompleteMission>(&Seen::Complete);
  bus->AddListener<Event_DoSplashEffect_Pre>(&Seen::Pre);
  bus->AddListener<EventSplashEffectComplete>(&Seen::SplashDone);
  bus->AddListener<EventShowFinishLevelUI>(&Seen::EndScreen);
  auto* features = BrainPhysics_GameFeaturesManager::Instance();
  ASSERT_NE(features, nullptr);
  auto* playing = screens->playing->GetComponent<physics_scene::MenuPlaying>();

  CompleteFirstLevel();
  // the flash fades over 0.5 s of real time, even with the game's time stopped
  Time::SetTimeScale(0);
  RgbaImage drawn;
  int shotFrame = -1;
  for (int frame = 0; frame < 120 && !screens->ending->activeSelf(); ++frame) {
    engine->Step();
    if (shotFrame < 0 && !features->screenShotImage.empty()) {
      shotFrame = frame;
      ASSERT_TRUE(ScreenCapture::CaptureScreenshotAsImage(drawn));
      EXPECT_FALSE(playing->imageEffectFadeOut->gameObject()->activeSelf());
      EXPECT_FALSE(screens->ending->activeSelf());
      EXPECT_TRUE(screens->playing->activeSelf());
    }
  }
  Time::SetTimeScale(1);
  // the game manager hears the splash's end first and opens the end screen from there
  EXPECT_EQ(steps, (std::vector<std::string>{"complete", "splash", "end screen +picture",
                                             "splash done +picture"}));
  EXPECT_EQ(shotFrame + 1, 30);  // the flash's 0.5 s at 60 frames a second
  ASSERT_TRUE(screens->ending->activeSelf());

  // the picture is the frame as drawn: every pixel, opaque
  const RgbaImage& shot = features->screenShotImage;
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  int differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      RgbaPixel a = shot.At(x, y), b = drawn.At(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != 255) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);

  // and the end screen draws it, scaled into its frame
  auto* menu = screens->ending->GetComponent<physics_scene::MenuEnding>();
  Image* picture = menu->screenShotImage.get();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->gameObject()->activeInHierarchy());
  engine->Step();
  RgbaImage endScreen;
  ASSERT_TRUE(ScreenCapture::CaptureScreenshotAsImage(endScreen));
  auto* rect = picture->GetComponent<RectTransform>();
  UiRect r = rect->rect();
  Vec2 low = rect->LocalToScreen({r.x, r.y});
  Vec2 high = rect->LocalToScreen({r.xMax(), r.yMax()});
  ASSERT_GT(high.x - low.x, 100);
  int samples = 0, matching = 0;
  for (float u = 0.05f; u < 1; u += 0.1f) {
    for (float v = 0.05f; v < 1; v += 0.1f) {
      int sx = static_cast<int>(low.x + u * (high.x - low.x));
      int sy = endScreen.height - 1 - static_cast<int>(low.y + v * (high.y - low.y));
      RgbaPixel inPicture = endScreen.At(sx, sy);
      RgbaPixel inShot = shot.At(static_cast<int>(u * shot.width),
                                 shot.height - 1 - static_cast<int>(v * shot.height));
      ++samples;
      if (Near(inPicture, inShot, 24)) ++matching;
    }
  }
  // scaled down, thin lines and edges blend; the flat areas match
  EXPECT_GE(matching, samples * 9 / 10) << matching << " of " << samples;
  Seen::steps = nullptr;
}

}  // namespace
}  // namespace GameBrainPhysics
