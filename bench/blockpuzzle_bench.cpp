// The block puzzle's per-drop work on the scene's 8 x 8 board: the out-of-moves test in its
// worst case (three waiting pieces that fit nowhere, every anchor tried), the frame in which a
// piece lands, clears a row and a column and the next set is dealt, whole bot games, and a
// frame of the game scene with a full board.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/scenes/blockpuzzle/block_puzzle_scene.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "core/menu_manager.h"
#include "core/singleton.h"
#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_holder.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/board_setup.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/greedy_player.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/score_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace {

struct Game {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineSettings{5});
  std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>(540, 960);
  // The board alone, or (`full`) the whole game scene with its screens, in play.
  explicit Game(bool full = false) {
    Log::SetStderr(false);
    backend->Attach(*engine);
    Scene& scene = SceneManager::GetActiveScene();
    auto camera = GameObject::New("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 5.35f;
    scene.Add(std::move(camera));
    if (full) {
      blockpuzzle_layout::RegisterAll();
      auto menus = UiStyle::NewCanvas("Menus", 100);
      menus->AddComponent<MenuManager>()->dialogTemplates = blockpuzzle_layout::DialogTemplates();
      scene.Add(std::move(menus));
      blockpuzzle_scene::AddGame(scene);
      engine->Step();
      PopupGameReadyShop::Instance()->OnClickButtonPlay();
      engine->StepSeconds(1);
    } else {
      BoardSetup::Add(scene).board->gameObject()->AddComponent<ScoreController>();
      BlockSpawnManager::Instance()->CreateBlocks();
      engine->Step();
    }
  }
  ~Game() {
    backend.reset();
    engine.reset();
    ResetPlainSingletons();
  }
  BoardManager* board() { return BoardManager::Instance(); }
  BlockSpawnManager* spawner() { return BlockSpawnManager::Instance(); }
  void FillAllBut(int freeRow, int freeColumn, bool crossing) {
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        const bool keep = crossing ? (r == freeRow && c == freeColumn)
                                   : ((r + c) % 4 == 0 || (r == freeRow && c == freeColumn));
        BoardNode* node = board()->GetBoardNode(r, c);
        if (keep || node->IsContainChild()) continue;
        GameObject* single = Templates::Instantiate("blockpuzzle/piece/single");
        node->SetChild(single->GetComponentInChildren<BlockChild>());
        DestroyImmediate(single);
      }
    }
    board()->ClearCacheBoardPosition();
  }
};

void BM_OutOfMovesWorstCase(benchmark::State& state) {
  Game game;
  game.FillAllBut(-1, -1, false);  // scattered holes, no 3 x 3 anywhere
  game.spawner()->blockTemplates = {"blockpuzzle/piece/square3"};
  game.spawner()->CreateBlocks();
  for (auto _ : state) benchmark::DoNotOptimize(game.board()->IsGameOver());
}
BENCHMARK(BM_OutOfMovesWorstCase)->Unit(benchmark::kMicrosecond);

// One iteration: a single is dropped on the crossing of a full row and column; timed are the
// two frames around its landing (line check, 15 fades started, a new set dealt), drawing
// included. BM_TwoIdleFrames is the same two frames with nothing landing.
void BM_DropClearAndRefill(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.board()->RefreshBoard();
    game.engine->StepSeconds(GameController::BlockDestroyDuration() + 0.1);
    game.FillAllBut(4, 4, true);
    game.spawner()->blockTemplates = {"blockpuzzle/piece/single"};
    game.spawner()->ClearBlock();
    game.spawner()->CreateBlock(game.spawner()->blockHolders[0].get(), false);
    game.engine->Step();
    BlockParent* piece = game.spawner()->blockHolders[0]->BlockParent.get();
    piece->PrepareForDrag();
    const Vec2 at = game.board()->GetNodeSpawnPosition(4, 4);
    piece->FollowMouse({at.x, at.y - piece->blockFolowDistanceY});
    piece->Drop();
    game.engine->StepFrames(5);
    state.ResumeTiming();
    game.engine->StepFrames(2);
    state.PauseTiming();
    if (game.board()->GetBoardNode(4, 0)->IsContainChild() ||
        game.spawner()->BlockParents.size() != 3) {
      state.SkipWithError("the drop did not clear and refill");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DropClearAndRefill)->Unit(benchmark::kMicrosecond)->Iterations(50);

// Whole games of the greedy player on the real board, dealing and scoring: the game logic's
// throughput (items per second = games per second).
void BM_BotGames(benchmark::State& state) {
  // No drawing: as the tool plays them.
  Log::SetStderr(false);
  auto engine = std::make_unique<Engine>(EngineSettings{5});
  BoardSetup::Add(SceneManager::GetActiveScene())
      .board->gameObject()
      ->AddComponent<ScoreController>();
  GreedyPlayer player(*engine);
  int moves = 0;
  for (auto _ : state) moves += player.PlayGame().moves;
  state.SetItemsProcessed(state.iterations());
  state.counters["pieces_per_game"] =
      benchmark::Counter(static_cast<double>(moves) / static_cast<double>(state.iterations()));
  engine.reset();
  ResetPlainSingletons();
}
BENCHMARK(BM_BotGames)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the game scene (screens, item bar, holders) with every node occupied: update
// and offscreen render.
void BM_FullBoardFrame(benchmark::State& state) {
  Game game(true);
  game.FillAllBut(-1, -1, true);
  game.engine->StepFrames(2);
  for (auto _ : state) game.engine->Step();
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(60);

void BM_TwoIdleFrames(benchmark::State& state) {
  Game game;
  game.FillAllBut(4, 4, true);
  for (auto _ : state) game.engine->StepFrames(2);
}
BENCHMARK(BM_TwoIdleFrames)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
