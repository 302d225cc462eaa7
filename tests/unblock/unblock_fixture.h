#pragma once
// The unblock game as the start scene builds it (managers, board, screens), on the
// offscreen backend at 540x960, with a small catalogue of its own; pointer helpers that go
// through the real input path.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/scene_kit.h"
#include "app/scenes/unblock/unblock_scene.h"
#include "core/event_manager.h"
#include "economy/economy_views.h"
#include "games/unblock/block_on_mouse_drag.h"
#include "games/unblock/events.h"
#include "games/unblock/game_data.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/menu_end_game.h"
#include "games/unblock/menu_game_playing.h"
#include "games/unblock/menu_home.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/tween.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace unblock_test {

using namespace Game_UnblockSlide;

// Counts of the game's events, by plain listeners.
struct Seen {
  static inline int moves = 0;
  static inline int endings = 0;
  static inline int restarts = 0;
  static inline OnGameEnding lastEnding{};
  static void Move(const OnMoveBlock&) { ++moves; }
  static void Ending(const OnGameEnding& e) {
    ++endings;
    lastEnding = e;
  }
  static void Restart(const OnGameRestart&) { ++restarts; }
};

class UnblockTest : public ::testing::Test {
 protected:
  // Levels of the fixture catalogue, by index.
  static std::vector<std::string> Levels() {
    return {
        // 0: drag rules. Key (0,3); vertical 1x2 at column 3 rows 3-4; 3x1 on row 0;
        // vertical 1x3 at column 5 rows 1-3 (keeps the exit shut).
        R"({"w":6,"h":6,"b":[{"x":0,"y":3,"w":2,"h":1},{"x":3,"y":3,"w":1,"h":2},)"
        R"({"x":0,"y":0,"w":3,"h":1},{"x":5,"y":1,"w":1,"h":3}],"e":{"x":6,"y":3},"c":"3,5,0;1,3,0;0,4,3"})",
        // 1: the key two cells from the exit of row 3.
        R"({"w":6,"h":6,"b":[{"x":2,"y":3,"w":2,"h":1},{"x":0,"y":0,"w":1,"h":3}],"e":{"x":6,"y":3},"c":"0,4,3"})",
        // 2: a kind 2 block in the exit row, the key on row 1.
        R"({"w":6,"h":6,"b":[{"x":0,"y":1,"w":2,"h":1},{"x":2,"y":3,"w":2,"h":1}],"e":{"x":6,"y":3},"c":"0,4,1"})",
        // 3..5: small boards for progress.
        R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2},"c":"0,2,2"})",
        R"({"w":5,"h":5,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":5,"y":2},"c":"0,3,2"})",
        R"({"w":4,"h":4,"b":[{"x":1,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2},"c":"0,2,2"})",
    };
  }

  void SetUp() override {
    Log::SetStderr(false);
    PlayerPrefs::Close();
    Input::Reset();
    GameData::ResetForTests();
    folder =
        std::filesystem::path(::testing::TempDir()) /
        ("unblock_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder / "blockout");
    WriteCatalogue(Levels());
    UnBlock_GameManager::SetLevelsFolder(folder.string());
    engine = std::make_unique<Engine>(EngineSettings{7});
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    Scene& scene = SceneManager::GetActiveScene();
    auto camera = GameObject::New("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 5.35f;
    scene.Add(std::move(camera));
    std::vector<DialogTemplate> dialogs = EconomyViews::DialogTemplates();
    for (DialogTemplate& t : unblock_scene::DialogTemplates()) dialogs.push_back(t);
    unblock_scene::UseUnblockOffers(dialogs);
    scene_kit::AddMenuManager(scene, std::move(dialogs));
    unblock_scene::AddUnblockGame(scene);
    EventManager* bus = EventManager::Instance();
    bus->AddListener<OnMoveBlock>(&Seen::Move);
    bus->AddListener<OnGameEnding>(&Seen::Ending);
    bus->AddListener<OnGameRestart>(&Seen::Restart);
    Seen::moves = Seen::endings = Seen::restarts = 0;
    engine->Step();
  }

  void TearDown() override {
    backend.reset();
    engine.reset();
    Input::Reset();
    UnBlock_GameManager::SetLevelsFolder("");
    PlayerPrefs::Close();
    Log::SetStderr(true);
  }

  void WriteCatalogue(const std::vector<std::string>& lines) {
    std::ofstream out(folder / "blockout" / "0.txt", std::ios::binary);
    for (size_t i = 0; i < lines.size(); ++i) out << (i ? "\n" : "") << lines[i];
  }

  UnBlock_GameManager* manager() { return UnBlock_GameManager::Instance(); }
  UnBlock_LevelDataManager* progress() { return UnBlock_LevelDataManager::Instance(); }

  UnBlock_MenuGamePlaying* play() { return UnBlock_MenuGamePlaying::Instance(); }
  UnBlock_MenuEndGame* end() { return UnBlock_MenuEndGame::Instance(); }
  static bool IsOpen(DialogBase* dialog) { return dialog && dialog->IsViewVisible(); }

  // Opens a level as the level list does and waits until every block has landed.
  void Play(int level) {
    manager()->StartGame(level);
    engine->StepSeconds(0.25 * 6 + 0.3);
  }

  GameObject* Block(int index) {
    return UnBlock_HintManager::Instance()->BlockInformations.at(index).block.get();
  }
  float Tile() { return GameData::getInstance()->tileWidth; }
  // The block's cell, from its view.
  Vec2 CellOf(int index) { return BlockOnMouseDrag::CellOf(Block(index)->transform().position()); }

  Vec2 Screen(Vec3 world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Presses in the middle of the block's first cell, drags by `cells` and releases.
  void Drag(int index, Vec2 cells) {
    const Vec3 grab = Block(index)->transform().position() + Vec3{0.5f, 0.5f, 0} * Tile();
    const Vec3 to = grab + Vec3{cells.x, cells.y, 0} * Tile();
    Input::QueuePointerDown(Screen(grab));
    engine->Step();
    Input::QueuePointerMove(Screen(Vec3::Lerp(grab, to, 0.5f)));
    engine->Step();
    Input::QueuePointerMove(Screen(to));
    engine->Step();
    Input::QueuePointerUp(Screen(to));
    engine->Step();
  }

  std::filesystem::path folder;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<HeadlessBackend> backend;
};

}  // namespace unblock_test
