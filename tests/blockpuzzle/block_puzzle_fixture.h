#pragma once
// The block puzzle as its scene builds it (board, holders, every manager and screen), on the
// offscreen backend at 540x960, with a game in play. Board set-up helpers place resting cells
// directly; drags and clicks go through the real input path (queued pointer events routed by
// the engine frame to the holders and the buttons).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/menu_ask_for_rate.h"
#include "app/scenes/blockpuzzle/block_puzzle_scene.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/dialog_templates.h"
#include "core/event_manager.h"
#include "core/singleton.h"
#include "economy/economy_views.h"
#include "economy/money_manager.h"
#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_holder.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/popup_revive.h"
#include "games/blockpuzzle/score_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/templates.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/style.h"

namespace blockpuzzle_test {

using namespace SGameBlockPuzzle;

struct Seen {
  static inline int checked = 0;
  static inline int dropped = 0;
  static inline int outOfMove = 0;
  static void Checked(const OnCheckedGameOver&) { ++checked; }
  static void Dropped(const OnBlockDroped&) { ++dropped; }
  static void OutOfMove(const OnOutOfMove&) { ++outOfMove; }
};

class BlockPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    PlayerPrefs::Close();
    Input::Reset();
    engine = std::make_unique<Engine>(EngineSettings{11});
    backend = std::make_unique<HeadlessBackend>(ViewSize().first, ViewSize().second);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    Scene& scene = SceneManager::GetActiveScene();
    auto camera = GameObject::New("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 5.35f;
    scene.Add(std::move(camera));
    MenuRate::showTime = 0;
    PopupRevive::reviveTimes = 0;
    PopupGameReadyShop::freeItemType = ShopItemType::None;
    // The templates the program registers at start-up.
    dialog_templates::Register();
    EconomyViews::RegisterTemplates();
    blockpuzzle_layout::RegisterAll();
    auto menus = UiStyle::NewCanvas("Menus", 100);
    menus->AddComponent<MenuManager>()->dialogTemplates = blockpuzzle_layout::DialogTemplates();
    scene.Add(std::move(menus));
    BeforeGame(scene);
    blockpuzzle_scene::AddGame(scene);
    EventManager* bus = EventManager::Instance();
    bus->AddListener<OnCheckedGameOver>(&Seen::Checked);
    bus->AddListener<OnBlockDroped>(&Seen::Dropped);
    bus->AddListener<OnOutOfMove>(&Seen::OutOfMove);
    engine->Step();  // the controller sets a game up and opens the pre-game shop
    if (PlayOnStart()) {
      PopupGameReadyShop::Instance()->OnClickButtonPlay();
      engine->StepSeconds(0.5);
    }
    Seen::checked = Seen::dropped = Seen::outOfMove = 0;
  }

  void TearDown() override {
    backend.reset();
    engine.reset();
    ResetPlainSingletons();
    Input::Reset();
    PlayerPrefs::Close();
    Log::SetStderr(true);
  }

  // The offscreen view; flows that wait many seconds draw a smaller one.
  virtual std::pair<int, int> ViewSize() { return {540, 960}; }
  // Services a derived fixture adds before the game (ads, settings).
  virtual void BeforeGame(Scene&) {}
  // Whether SetUp presses Play in the pre-game shop.
  virtual bool PlayOnStart() { return true; }

  BoardManager* board() { return BoardManager::Instance(); }
  BlockSpawnManager* spawner() { return BlockSpawnManager::Instance(); }
  BlockHolder* holder(int slot) { return spawner()->blockHolders.at(slot).get(); }
  BlockParent* piece(int slot) { return holder(slot)->BlockParent.get(); }
  BoardNode* node(int row, int column) { return board()->GetBoardNode(row, column); }

  // A resting cell on every listed node, put there as a landing would, then the score and
  // the recorded positions start afresh.
  void Fill(const std::vector<std::pair<int, int>>& cells) {
    for (auto [row, column] : cells) {
      GameObject* single = Templates::Instantiate("blockpuzzle/piece/single");
      single->GetComponent<BlockParent>()->Init();  // the cell takes the piece's sprites
      auto* cell = single->GetComponentInChildren<BlockChild>();
      node(row, column)->SetChild(cell);
      DestroyImmediate(single);
    }
    board()->ClearCacheBoardPosition();
    ResetScore();
  }
  // Every node except the listed ones.
  void FillAllBut(const std::vector<std::pair<int, int>>& free) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < board()->totalRows; ++r) {
      for (int c = 0; c < board()->totalColumns; ++c) {
        bool keep = false;
        for (auto f : free) keep = keep || f == std::pair{r, c};
        if (!keep) cells.push_back({r, c});
      }
    }
    Fill(cells);
  }
  void ResetScore() { ScoreController::Instance()->RefreshScore(); }
  GameController* controller() { return GameController::Instance(); }
  int Score() { return ScoreController::Instance()->TotalScore(); }
  // Cells paid for as destroyed in this game (coins / coins per cell).
  int EarnedCells() {
    return BlockPuzzle_MoneyManager::Instance()->TotalCoinEarnedByDestroyBlock / 5;
  }
  int Occupied() {
    int n = 0;
    for (int r = 0; r < board()->totalRows; ++r)
      for (int c = 0; c < board()->totalColumns; ++c) n += node(r, c)->IsContainChild();
    return n;
  }

  // A new deal with one named shape per slot.
  void Deal(const std::vector<std::string>& shapes) {
    spawner()->ClearBlock();
    for (size_t slot = 0; slot < shapes.size(); ++slot) {
      spawner()->blockTemplates = {"blockpuzzle/piece/" + shapes[slot]};
      spawner()->CreateBlock(holder(static_cast<int>(slot)), false);
    }
    engine->Step();
  }

  Vec2 Screen(Vec3 world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Where the pointer must be for the dragged piece's offset (0, 0) to sit over a node
  // (row and column may lie past the grid).
  Vec3 PointerFor(int row, int column) {
    Vec2 at = board()->GetNodeSpawnPosition(row, column);
    return {at.x, at.y - BlockParent{}.blockFolowDistanceY, 0};
  }
  // Presses on the holder, drags in a few moves to put offset (0, 0) over (row, column).
  void PickUpAndMove(int slot, int row, int column) {
    const Vec3 from = holder(slot)->transform().position();
    const Vec3 to = PointerFor(row, column);
    Input::QueuePointerDown(Screen(from));
    engine->Step();
    Input::QueuePointerMove(Screen(Vec3::Lerp(from, to, 0.5f)));
    engine->Step();
    Input::QueuePointerMove(Screen(to));
    engine->Step();
  }
  void Release(int row, int column) {
    Input::QueuePointerUp(Screen(PointerFor(row, column)));
    engine->Step();
  }
  void DragTo(int slot, int row, int column) {
    PickUpAndMove(slot, row, column);
    Release(row, column);
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<HeadlessBackend> backend;
};

}  // namespace blockpuzzle_test
