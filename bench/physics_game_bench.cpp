// The physics game's board: frames while 2,000 stroke pieces (dots and segments on many
// drawn bodies) fall and settle, and frames while the pen draws one long stroke. Each
// reports the median and 99th percentile of its frame times.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "games/physics/board.h"
#include "games/physics/game_manager.h"
#include "games/physics/level_generator.h"
#include "games/physics/pen.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/rigidbody_2d.h"

using namespace GameBrainPhysics;

namespace {

constexpr int kStrokes = 100;
constexpr int kPointsPerStroke = 10;  // 10 dots and 9 segments: 1,900 pieces, plus the walls
constexpr int kSettleFrames = 300;

struct Board {
  std::unique_ptr<Engine> engine;
  BrainPhysics_GameManager* manager = nullptr;
  PointerFrame finger;
};

std::unique_ptr<Board> MakeBoard() {
  Log::SetStderr(false);
  auto board = std::make_unique<Board>();
  board->engine = std::make_unique<Engine>();
  Time::SetTimeScale(1);
  board->manager = BuildBoard();
  Board* raw = board.get();
  board->manager->pointerSource = [raw] { return raw->finger; };
  board->engine->Step();
  // an empty level, so that only the drawn pieces are on the board
  std::string empty = std::string(PT_BINARY_DIR) + "/bench_physics_empty_level.json";
  std::ofstream(empty) << R"({"model": {"goalTime": 5, "hints": [[[0, 0]]]}, "objects": []})";
  BrainPhysics_LevelGenerator::Instance()->levelTemplates = {empty};
  board->manager->InitGame(0, false);
  board->engine->Step();
  // start play with a tap on the ceiling's edge of free space
  board->finger = {.down = true, .held = true, .world = {-4.6f, 6.6f}};
  board->engine->Step();
  board->finger = {.up = true, .world = {-4.6f, 6.6f}};
  board->engine->Step();
  board->finger = {};
  return board;
}

void Report(benchmark::State& state, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  if (micros.empty()) return;
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

double TimeFrame(Engine& engine) {
  auto start = std::chrono::steady_clock::now();
  engine.Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_StrokePiecesSettling(benchmark::State& state) {
  std::vector<double> micros;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = MakeBoard();
    BrainPhysics_Pen* pen = board->manager->BrainPhysicsPen.get();
    // short wavy strokes in five columns of twenty, apart at first, each its own body
    for (int s = 0; s < kStrokes; ++s) {
      GameObject* shape = GameObject::Create("Shape", pen->boardParent.get());
      shape->AddComponent<Rigidbody2D>();
      float x = -4.6f + 2.0f * static_cast<float>(s % 5);
      float y = -5 + 0.6f * static_cast<float>(s / 5);
      Vec2 last{};
      for (int p = 0; p < kPointsPerStroke; ++p) {
        Vec2 point{x + 0.18f * p, y + 0.05f * std::sin(static_cast<float>(p + s))};
        pen->DrawDot(point, shape, true);
        if (p > 0) pen->SpawnLine(last, point, shape, true);
        last = point;
      }
      shape->SetLayer(LayerMask::NameToLayer("Shape"));
    }
    state.ResumeTiming();
    for (int frame = 0; frame < kSettleFrames; ++frame) micros.push_back(TimeFrame(*board->engine));
    int pieces = 0;
    for (const auto& shape : pen->boardParent->children()) {
      pieces += static_cast<int>(shape->children().size());
    }
    state.counters["pieces"] = pieces;
    state.PauseTiming();
    board.reset();
    LayerMask::ResetNames();
    state.ResumeTiming();
  }
  Report(state, micros);
}
BENCHMARK(BM_StrokePiecesSettling)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWhileDrawingALongStroke(benchmark::State& state) {
  std::vector<double> micros;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = MakeBoard();
    state.ResumeTiming();
    // a spiral of 600 finger positions, one new point most frames
    BrainPhysics_Pen* pen = board->manager->BrainPhysicsPen.get();
    for (int frame = 0; frame < 600; ++frame) {
      float t = frame * 0.05f;
      float r = 4.2f - frame * 0.006f;
      board->finger = {
          .down = frame == 0, .held = true, .world = {r * std::cos(t), r * std::sin(t)}};
      micros.push_back(TimeFrame(*board->engine));
    }
    state.counters["points"] = static_cast<double>(pen->linePositions.size());
    state.PauseTiming();
    board.reset();
    LayerMask::ResetNames();
    state.ResumeTiming();
  }
  Report(state, micros);
}
BENCHMARK(BM_FrameWhileDrawingALongStroke)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
