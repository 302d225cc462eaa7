// The hub scene as the program builds it, and the art the screens leading to a game have
// painted ahead.

#include <gtest/gtest.h>

#include <memory>

#include "app/hub/button_game_block_puzzle.h"
#include "app/scenes.h"
#include "app/scenes/blockpuzzle/items.h"
#include "config/remote_settings_manager.h"
#include "core/game_scenes.h"
#include "games/blockpuzzle/block_templates.h"
#include "games/physics/ball_art.h"
#include "games/unblock/face_art.h"
#include "games/unblock/menu_home.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/render/paint_ahead.h"
#include "platform/render/texture.h"

namespace {

// Loads a real scene, steps the engine a few frames, then checks what the scene has set up or had
// painted. The engine lives in an inner scope in each test, so it is gone before the sprites are
// cleared and audio shuts down. PaintAhead::Finish comes before the Ready checks, so that work
// still under way does not decide the result. BlockPuzzleCard gives the object of the first block
// puzzle entry found, or null when the scene has none.
GameObject* BlockPuzzleCard() {
  for (auto* entry : FindObjectsOfType<ButtonGameBlockPuzzle>()) return entry->gameObject();
  return nullptr;
}

TEST(Hub, BlockPuzzleEntryFollowsTheRemoteSwitch) {
  Log::SetStderr(false);
  Audio::Init(true);
  // Each pass builds its own engine and loads the scene again, so the second value meets an entry
  // that has not started yet.
  for (bool enabled : {true, false}) {
    Engine engine;
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Scene_StartGame");
    ASSERT_NE(RemoteSettingsManager::Instance(), nullptr);
    // Set after the load, which brings the manager, and before the first step, in which the entry
    // starts and takes up the value.
    RemoteSettingsManager::Instance()->is_enable_game_block_puzzle = enabled;
    GameObject* card = BlockPuzzleCard();
    ASSERT_NE(card, nullptr);
    // Looked up before the step, while the card is found under either value; the check after the
    // step goes through this handle.
    Handle<GameObject> handle = card;
    engine.Step();  // the entry starts with its screen
    EXPECT_EQ(handle->activeSelf(), enabled);
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

// Entering a game finds the art of its first screens painted: the hub has a worker paint it
// once the hub's own first frame is out, and hands nothing over before it is drawn.
TEST(Hub, HasTheGamesFirstArtPaintedAheadAfterItsFirstFrame) {
  Log::SetStderr(false);
  Audio::Init(true);
  // Sprites left by an earlier test would blur what this run painted, so it starts from none.
  Sprites::Clear();
  {
    Engine engine;
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Scene_StartGame");
    // Two names are fixed; the other two are asked of the code that picks them, so they follow a
    // change of the bomb's icon or of the last shape's colour.
    const std::string ahead[] = {
        "star",
        "physics/lock",
        blockpuzzle_layout::ItemIcon(SGameBlockPuzzle::ShopItemType::ShopItemBomb)->name,
        SGameBlockPuzzle::BlockTemplates::CellSprite(
            SGameBlockPuzzle::BlockTemplates::Shapes().back().color)
            ->name,
    };
    engine.Step();
    // With queued work finished and still nothing ready, the first step cannot have queued this
    // art. Without this call the check below could pass merely because a worker was slow.
    PaintAhead::Finish();
    for (const std::string& name : ahead) EXPECT_FALSE(PaintAhead::Ready(name)) << name;
    engine.Step();
    PaintAhead::Finish();
    for (const std::string& name : ahead) {
      EXPECT_TRUE(PaintAhead::Ready(name)) << name;
      EXPECT_FALSE(Sprites::Get(name)->texture->painted()) << name;
    }
    // the skins wait for the physics home
    EXPECT_FALSE(PaintAhead::Ready("physics/ball/ball_red"));
  }
  Sprites::Clear();
  Audio::Shutdown();
  Log::SetStderr(true);
}

TEST(Hub, TheUnblockHomeHasTheFaceShopsPreviewsPaintedAhead) {
  Log::SetStderr(false);
  Audio::Init(true);
  Sprites::Clear();
  {
    Engine engine;
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Scene_StartGame");
    engine.Step();
    Game_UnblockSlide::UnBlock_MenuHome::Show();
    engine.StepFrames(3);
    PaintAhead::Finish();
    // Counted because an empty catalogue would run no check in the loop and pass; a face added or
    // removed has to change the number below.
    int previews = 0;
    for (const auto& [key, face] : Game_UnblockSlide::UnBlock_FaceArt::Catalogue()) {
      EXPECT_TRUE(PaintAhead::Ready(face.Preview()->name)) << key;
      ++previews;
    }
    EXPECT_EQ(previews, 7);
  }
  Sprites::Clear();
  Audio::Shutdown();
  Log::SetStderr(true);
}

TEST(PhysicsHome, HasEverySkinPaintedAheadForTheLevelsAndTheShop) {
  Log::SetStderr(false);
  Audio::Init(true);
  Sprites::Clear();
  {
    Engine engine;
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate(SceneName(GameScenes::Game_BrainPhysics));
    // Unlike the hub test, this one does not pin the frame in which painting is asked for, only
    // that it has been by the third.
    engine.StepFrames(3);
    PaintAhead::Finish();
    int skins = 0;
    for (const auto& [key, ball] : GameBrainPhysics::BrainPhysics_BallArt::Catalogue()) {
      EXPECT_TRUE(PaintAhead::Ready(ball.sprite->name)) << key;
      ++skins;
    }
    EXPECT_EQ(skins, 9);
  }
  Sprites::Clear();
  Audio::Shutdown();
  Log::SetStderr(true);
}

}  // namespace
