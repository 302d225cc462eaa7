// The prize popup prepared while the lucky wheel is up (a spin ends in it): the work gets
// done, the popup's opening frames are the same pixels whether it was done or not, and what
// it holds goes with the wheel.

#include <gtest/gtest.h>

#include <vector>

#include "app/scenes.h"
#include "core/dialog_ahead.h"
#include "core/game_scenes.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_reward.h"
#include "platform/audio/audio.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/rgba_image.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/sprite.h"
#include "support/shipped_config.h"

namespace {

constexpr int kFramesCompared = 20;

enum class Ahead { Done, Suppressed };

// The wheel opened over the block puzzle, then the popup of a coin prize: its frames.
std::vector<RgbaImage> PrizeFrames(Ahead ahead) {
  Log::SetStderr(false);
  Audio::Init(true);
  Sprites::Clear();  // art drawn by code made again, as on a first visit
  ScaledTextures::Clear();
  std::vector<RgbaImage> frames;
  {
    Engine engine;
    HeadlessBackend backend(540, 960);
    EXPECT_TRUE(backend.ok());
    backend.Attach(engine);
    if (ahead == Ahead::Suppressed) backend.SetInputSource([] { AheadWork::Clear(); });
    Application::SetConfig(ShippedConfig());
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BlockPuzzle));
    engine.StepFrames(30);
    MenuLuckyWheel::Show();
    engine.StepFrames(30);
    if (ahead == Ahead::Done) {
      for (int i = 0; i < 1000 && !DialogAhead::Done<PopupReward>(); ++i) AheadWork::Run(1);
      EXPECT_TRUE(DialogAhead::Done<PopupReward>());
      EXPECT_GT(DialogAhead::HeldCopies<PopupReward>(), 0u);
    } else {
      EXPECT_FALSE(DialogAhead::Done<PopupReward>());
    }
    PopupReward::Show(nullptr, "+300 coin", true, nullptr);
    for (int i = 0; i < kFramesCompared; ++i) {
      engine.Step();
      frames.emplace_back();
      EXPECT_TRUE(backend.ReadPixels(frames.back()));
    }
    // the wheel closed: nothing offers the popup, and what was made for it goes
    PopupReward::Hide();
    MenuLuckyWheel::Hide();
    engine.StepFrames(60);
    EXPECT_EQ(DialogAhead::HeldCopies<PopupReward>(), 0u);
    EXPECT_FALSE(DialogAhead::Done<PopupReward>());
    backend.Detach();
  }
  Audio::Shutdown();
  Log::SetStderr(true);
  return frames;
}

TEST(PrizePopupAhead, TheOpeningFramesAreTheSameWhetherOrNotTheWheelPreparedThePopup) {
  const std::vector<RgbaImage> ahead = PrizeFrames(Ahead::Done);
  const std::vector<RgbaImage> plain = PrizeFrames(Ahead::Suppressed);
  ASSERT_EQ(ahead.size(), plain.size());
  ASSERT_FALSE(ahead.empty());
  for (size_t i = 0; i < ahead.size(); ++i) {
    ASSERT_EQ(ahead[i].width, plain[i].width);
    ASSERT_EQ(ahead[i].height, plain[i].height);
    EXPECT_TRUE(ahead[i].pixels == plain[i].pixels) << "frame " << i;
  }
  // the popup grows in over the frames compared
  EXPECT_FALSE(ahead.front().pixels == ahead.back().pixels);
}

}  // namespace
