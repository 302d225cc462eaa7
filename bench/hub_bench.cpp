// The hub: one frame (update and offscreen render), with median and 99th percentile, and
// start-up from an empty process state to the first drawn frame of the hub.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/scenes.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {

void BM_HubFrame(benchmark::State& state) {
  Log::SetStderr(false);
  Audio::Init(true);
  Engine engine;
  HeadlessBackend backend;
  backend.Attach(engine);
  RegisterApplicationScenes();
  SceneManager::LoadSceneImmediate("Scene_StartGame");
  engine.StepFrames(30);  // past start-up and the first text renders
  for (auto _ : state) {
    engine.Step();
  }
  backend.Detach();
  Audio::Shutdown();
}
BENCHMARK(BM_HubFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("p99",
                        [](const std::vector<double>& v) {
                          std::vector<double> sorted = v;
                          std::sort(sorted.begin(), sorted.end());
                          return sorted[static_cast<size_t>(0.99 * (sorted.size() - 1))];
                        })
    ->ReportAggregatesOnly(true);

// Scene registration, the hub's build and its first frame, as the program does at start.
void BM_StartUpToFirstHubFrame(benchmark::State& state) {
  Log::SetStderr(false);
  Audio::Init(true);
  for (auto _ : state) {
    Engine engine;
    HeadlessBackend backend;
    backend.Attach(engine);
    RegisterApplicationScenes();
    SceneManager::LoadSceneImmediate("Scene_StartGame");
    engine.Step();
    backend.Detach();
  }
  Audio::Shutdown();
}
BENCHMARK(BM_StartUpToFirstHubFrame)->Unit(benchmark::kMillisecond);

}  // namespace
