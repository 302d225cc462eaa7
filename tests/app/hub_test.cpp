// The hub scene as the program builds it.

#include <gtest/gtest.h>

#include <memory>

#include "app/hub/button_game_block_puzzle.h"
#include "app/scenes.h"
#include "config/remote_settings_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace {

GameObject* BlockPuzzleCard() {
  for (auto* entry : FindObjectsOfType<ButtonGameBlockPuzzle>()) return entry->gameObject();
  return nullptr;
}

TEST(Hub, BlockPuzzleEntryFollowsTheRemoteSwitch) {
  Log::SetStderr(false);
  Audio::Init(true);
  for (bool enabled : {true, false}) {
    Engine engine;
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Scene_StartGame");
    ASSERT_NE(RemoteSettingsManager::Instance(), nullptr);
    RemoteSettingsManager::Instance()->is_enable_game_block_puzzle = enabled;
    GameObject* card = BlockPuzzleCard();
    ASSERT_NE(card, nullptr);
    Handle<GameObject> handle = card;
    engine.Step();  // the entry starts with its screen
    EXPECT_EQ(handle->activeSelf(), enabled);
  }
  Audio::Shutdown();
  Log::SetStderr(true);
}

}  // namespace
