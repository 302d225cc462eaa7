// puzzle-trio-tool blockpuzzle play: seeded games of the greedy player on the real board,
// with the score and game length distributions.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_setup.h"
#include "games/blockpuzzle/greedy_player.h"
#include "games/blockpuzzle/score_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "tools/cli/command.h"

using namespace SGameBlockPuzzle;

namespace {

// The value below which `fraction` of the sorted values lie (nearest rank).
int Percentile(const std::vector<int>& sorted, double fraction) {
  // An empty list gives 0; without this, size() - 1 would wrap around to a huge index.
  if (sorted.empty()) return 0;
  // Adding 0.5 before the cut rounds to the nearest index. For ten values and 0.9 this is 0.9 * 9
  // + 0.5 = 8.6, so index 8, the ninth smallest.
  const size_t rank = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(rank, sorted.size() - 1)];
}

// Takes the values by copy because it sorts them, leaving the caller's list in playing order. The
// list must not be empty, since front() and back() are read; the check for at least one game
// ensures that.
void PrintDistribution(const char* name, std::vector<int> values) {
  std::sort(values.begin(), values.end());
  std::printf("%s: median %d, p10 %d, p90 %d, min %d, max %d\n", name, Percentile(values, 0.5),
              Percentile(values, 0.1), Percentile(values, 0.9), values.front(), values.back());
}

// Accepts the text only when the number uses all of it: "12x" stops after two characters and is
// refused. Text without a number, or one too large for int, makes stoi throw, which also gives
// false.
bool ReadInt(const std::string& text, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int RunBlockPuzzleCommand(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "play") return 2;
  int games = 100, seed = 1;
  // Options come in pairs: a name and its number.
  for (size_t i = 1; i < args.size(); i += 2) {
    // An unknown name leaves the target null, which the next check turns into a usage error, as it
    // does for a name with no value after it.
    int* target = args[i] == "--games" ? &games : args[i] == "--seed" ? &seed : nullptr;
    if (!target || i + 1 >= args.size() || !ReadInt(args[i + 1], *target)) {
      std::fprintf(stderr, "puzzle-trio-tool: blockpuzzle play: bad argument %s\n",
                   args[i].c_str());
      return 2;
    }
  }
  if (games < 1 || seed < 0) {
    std::fprintf(stderr, "puzzle-trio-tool: blockpuzzle play: --games must be at least 1\n");
    return 2;
  }
  // A negative seed was refused above, so the cast keeps its value. The engine is seeded once, and
  // the same board and player serve every game of the run.
  auto engine = std::make_unique<Engine>(EngineSettings{static_cast<uint64_t>(seed)});
  BoardSetup::Parts parts = BoardSetup::Add(SceneManager::GetActiveScene());
  parts.board->gameObject()->AddComponent<ScoreController>();
  GreedyPlayer player(*engine);
  std::vector<int> scores, lengths;
  // The clock starts after the setup, so games per second covers play alone.
  const auto start = std::chrono::steady_clock::now();
  for (int g = 0; g < games; ++g) {
    const GreedyPlayer::Result result = player.PlayGame();
    scores.push_back(result.score);
    lengths.push_back(result.moves);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("games: %d (seed %d), %.1f games/s\n", games, seed, games / seconds);
  PrintDistribution("score", scores);
  PrintDistribution("pieces placed", lengths);
  return 0;
}
