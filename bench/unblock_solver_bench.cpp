// The unblock solver over the whole shipped catalogue: total time, the median and the worst
// level, and states expanded per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/asset_locator.h"
#include "tools/unblock/solver.h"

using namespace Game_UnblockSlide;

namespace {

// Loads the level file on the first call and keeps the parsed puzzles for the rest of the run, so
// both benchmarks share one list. Lines that do not parse are left out, so a puzzle's index can be
// lower than its line's position in the file. A file that cannot be opened gives an empty list.
const std::vector<SolverPuzzle>& Catalogue() {
  static const std::vector<SolverPuzzle> puzzles = [] {
    std::vector<SolverPuzzle> out;
    std::ifstream in(AssetLocator::Path("levels/blockout/0.txt"));
    std::string line;
    while (std::getline(in, line)) {
      SolverPuzzle p;
      if (ParseLevelLine(line, &p, nullptr, nullptr)) out.push_back(p);
    }
    return out;
  }();
  return puzzles;
}

// Every level once per iteration; counters give the per-level median and worst time (in
// microseconds) and the states expanded per second.
void BM_SolveWholeCatalogue(benchmark::State& state) {
  const auto& puzzles = Catalogue();
  // Without this check, the statistics below would read elements of an empty vector.
  if (puzzles.empty()) {
    state.SkipWithError("no catalogue");
    return;
  }
  std::vector<double> micros(puzzles.size());
  uint64_t expanded = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < puzzles.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      SolverResult r = SolveShortest(puzzles[i]);
      const auto end = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(r.steps.data());
      // Each pass overwrites the last one's time, so the per-level counters describe the final
      // iteration, while expanded adds up over all of them.
      micros[i] = std::chrono::duration<double, std::micro>(end - start).count();
      expanded += r.expanded;
    }
  }
  // A copy is sorted because worst_level below needs the times in catalogue order.
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  state.counters["levels"] = static_cast<double>(puzzles.size());
  // With 5 levels this is index 2, the middle; with 4 it is also index 2, the upper of the two
  // middle values.
  state.counters["median_us"] = sorted[sorted.size() / 2];
  state.counters["worst_us"] = sorted.back();
  // The zero-based index of the slowest puzzle in the list, the first one on a tie.
  state.counters["worst_level"] =
      static_cast<double>(std::max_element(micros.begin(), micros.end()) - micros.begin());
  // kIsRate makes the library divide the total by the benchmark's measured time.
  state.counters["expanded_per_s"] =
      benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveWholeCatalogue)->Unit(benchmark::kMillisecond);

// The hardest level alone.
void BM_SolveLastLevel(benchmark::State& state) {
  const auto& puzzles = Catalogue();
  if (puzzles.empty()) {
    state.SkipWithError("no catalogue");
    return;
  }
  uint64_t expanded = 0;
  for (auto _ : state) {
    SolverResult r = SolveShortest(puzzles.back());
    // Keeps the compiler from dropping a solve whose steps are not otherwise used.
    benchmark::DoNotOptimize(r.steps.data());
    expanded += r.expanded;
  }
  state.counters["expanded_per_s"] =
      benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveLastLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
