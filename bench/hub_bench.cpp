// The hub: one frame (update and offscreen render) as a distribution, and start-up of the
// real program up to the first drawn frame of the hub.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"

namespace {

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

void BM_HubFrame(benchmark::State& state) {
  Log::SetStderr(false);
  Audio::Init(true);
  Engine engine;
  HeadlessBackend backend;
  backend.Attach(engine);
  RegisterApplicationScenes();
  SceneManager::LoadSceneImmediate("Scene_StartGame");
  engine.StepFrames(30);  // past start-up and the first text renders
  std::vector<double> frameMs;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    engine.Step();
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  state.counters["median_ms"] = Percentile(frameMs, 0.5);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  backend.Detach();
  Audio::Shutdown();
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond);

// The program from process start: set-up, the hub scene and one frame, then its exit.
void BM_ProgramStartToFirstHubFrame(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "pt-bench-start").string();
  std::string command = std::string(PT_BINARY_DIR) +
                        "/puzzle-trio --headless --scene Scene_StartGame --frames 1 --data-dir " +
                        dir + " >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the program failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProgramStartToFirstHubFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
