// Painting the lucky wheel's pictures at their drawn sizes: one sample a pixel away from the
// edges (as the game paints them) and 2x2 samples in every pixel (the reference).

#include <benchmark/benchmark.h>

#include "economy/wheel_art.h"

namespace {

void BM_WheelFace(benchmark::State& state) {
  const bool everySample = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WheelArt::FacePixels(12, WheelArt::kFaceSize, everySample));
  }
}
BENCHMARK(BM_WheelFace)->ArgName("everySample")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WheelRing(benchmark::State& state) {
  const bool everySample = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WheelArt::RingPixels(WheelArt::kRingSize, everySample));
  }
}
BENCHMARK(BM_WheelRing)->ArgName("everySample")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
