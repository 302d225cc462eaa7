// One offscreen frame of a busy screen: ~200 world sprites under ~200 widgets (images, sliced
// buttons, labels with rich text), drawn by the software renderer at 540x960.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// Fills the active scene with a camera, 200 rotated sprites and a canvas of 40 tiles, each holding
// a label and a button. The benchmark below attaches a headless backend to an engine first, then
// calls this, runs two untimed frames and times single engine steps. Nothing moves the objects
// between steps, so the timed frames draw the same layout.
void BuildScene() {
  GameObject::Create("Camera")->AddComponent<Camera>();
  SpritePtr ball = Sprites::Circle(64);
  for (int i = 0; i < 200; ++i) {
    auto* r = GameObject::Create("Ball")->AddComponent<SpriteRenderer>();
    r->sprite = ball;
    r->color = i % 2 ? UiPalette::primary : UiPalette::accent;
    r->sortingOrder = i % 5;
    // Ten balls to a row, 20 rows: i = 37 is column 7 of row 3, at x = -2.4 + 3.5 = 1.1 and y =
    // -4.5 + 1.35 = -3.15.
    r->transform().SetLocalPosition({-2.4f + (i % 10) * 0.5f, -4.5f + (i / 10) * 0.45f, 0});
    r->transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 90)});
  }
  GameObject* canvas = SceneManager::GetActiveScene().Add(UiStyle::NewCanvas("Canvas"));
  for (int i = 0; i < 40; ++i) {
    // Four tiles to a row; i / 4 is an integer division, so i = 5 is column 1 of row 1, at x =
    // -130 and y = 630.
    float x = -400.0f + (i % 4) * 270, y = 800.0f - (i / 4) * 170;
    Image* tile =
        UiStyle::AddImage(canvas, "Tile", {240, 150}, UiPalette::surface, UiStyle::RoundedSprite());
    tile->GetComponent<RectTransform>()->anchoredPosition = {x, y};
    Label* label = UiStyle::AddLabel(tile->gameObject(),
                                     "Level <#FF8A4C>" + std::to_string(i + 1) + "</color>",
                                     UiStyle::kSmallSize, UiPalette::text, {220, 60});
    label->GetComponent<RectTransform>()->anchoredPosition = {0, 30};
    Button* button = UiStyle::AddButton(tile->gameObject(), "Play", {180, 60}, UiPalette::success);
    button->GetComponent<RectTransform>()->anchoredPosition = {0, -35};
  }
}

void BM_OffscreenFrame(benchmark::State& state) {
  Log::SetStderr(false);
  {
    // The inner block destroys the backend and then the engine before logging to stderr is turned
    // back on, so their teardown stays quiet too.
    Engine engine(EngineSettings{1});
    HeadlessBackend backend(540, 960);
    backend.Attach(engine);
    BuildScene();
    engine.StepFrames(2);  // textures and text made once, as in a running game
    for (auto _ : state) engine.Step();
  }
  Log::SetStderr(true);
}

}  // namespace

// The benchmark runs five times, and the report gives aggregates such as the mean and median
// instead of each run.
BENCHMARK(BM_OffscreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
