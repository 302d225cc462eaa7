#pragma once
// A fresh engine with the offscreen backend attached (540x960), and helpers to build UI and
// read back pixels.

#include <memory>

#include "support/engine_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
  }
  void TearDown() override {
    backend.reset();
    Input::Reset();
    EngineTest::TearDown();
  }

  GameObject* MakeCanvas(int sortingOrder = 0) {
    return SceneManager::GetActiveScene().Add(UiStyle::NewCanvas("Canvas", sortingOrder));
  }
  // A flat image centred at `position` (canvas units from the centre).
  Image* MakeImage(GameObject* parent, Vec2 position, Vec2 size, Color color) {
    Image* image = UiStyle::AddImage(parent, "Image", size, color);
    image->GetComponent<RectTransform>()->anchoredPosition = position;
    return image;
  }
  // Canvas units (centre origin) to screen pixels (bottom-left origin) at 540x960.
  static Vec2 ToScreen(Vec2 canvas) { return {270 + canvas.x / 2, 480 + canvas.y / 2}; }
  RgbaPixel PixelAtCanvas(Vec2 canvas) {
    RgbaImage image;
    backend->ReadPixels(image);
    Vec2 s = ToScreen(canvas);
    return image.At(static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y));
  }
  void Click(Vec2 screen) {
    Input::QueuePointerDown(screen);
    engine->Step();
    Input::QueuePointerUp(screen);
    engine->Step();
  }

  std::unique_ptr<HeadlessBackend> backend;
};

inline bool Near(RgbaPixel p, Color c, int tolerance = 6) {
  auto close = [&](uint8_t v, float f) {
    return std::abs(v - static_cast<int>(f * 255 + 0.5f)) <= tolerance;
  };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}
