// Engine frames (one physics step each) with 300 dynamic circles on a floor between walls:
// while they fall and pile up, and once the pile is at rest.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"

namespace {

constexpr int kCircles = 300;
constexpr int kDropFrames = 240;  // from release to a settled pile, about four seconds

void AddWall(Vec2 at, Vec2 size) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetLocalPosition(at);
  wall->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size});
}

std::unique_ptr<Engine> MakePile() {
  auto engine = std::make_unique<Engine>();
  AddWall({0, -0.5f}, {12, 1});
  AddWall({-6, 10}, {1, 20});
  AddWall({6, 10}, {1, 20});
  for (int i = 0; i < kCircles; ++i) {
    GameObject* ball = GameObject::Create("Ball");
    // a staggered grid 20 wide, so the pile tumbles rather than stacking in columns
    ball->transform().SetLocalPosition(
        {-4.75f + 0.5f * (i % 20) + 0.12f * ((i / 20) % 2), 1 + 0.55f * (i / 20)});
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.22f});
  }
  engine->Step();
  return engine;
}

void BM_Physics300CirclesFalling(benchmark::State& state) {
  Log::SetStderr(false);
  std::unique_ptr<Engine> engine = MakePile();
  int frame = 0;
  for (auto _ : state) {
    if (++frame == kDropFrames) {
      state.PauseTiming();
      engine.reset();
      engine = MakePile();
      frame = 0;
      state.ResumeTiming();
    }
    engine->Step();
  }
  state.SetItemsProcessed(state.iterations() * kCircles);
}
BENCHMARK(BM_Physics300CirclesFalling)->Unit(benchmark::kMicrosecond);

void BM_Physics300CirclesAtRest(benchmark::State& state) {
  Log::SetStderr(false);
  std::unique_ptr<Engine> engine = MakePile();
  engine->StepFrames(kDropFrames * 3);
  for (auto _ : state) engine->Step();
  state.SetItemsProcessed(state.iterations() * kCircles);
}
BENCHMARK(BM_Physics300CirclesAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
