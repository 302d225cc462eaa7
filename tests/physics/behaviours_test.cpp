// The physics screens' small behaviours: the turning picture and the camera's fixed aspect.

#include <gtest/gtest.h>

#include "games/physics/auto_rotate.h"
#include "games/physics/camera_aspect_fix.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"

namespace GameBrainPhysics {
namespace {

class BehavioursTest : public EngineTest {
 protected:
  void TearDown() override {
    Screen::SetViewSize(540, 960);
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
};

TEST_F(BehavioursTest, AutoRotateTurnsOnRealTimeOnlyWhileShownAndAgainWhenShownAgain) {
  GameObject* object = GameObject::Create("Rays");
  object->AddComponent<BrainPhysics_AutoRotate>()->angle = {0, 0, -30};
  Time::SetTimeScale(0);  // the game's time stopped does not stop it
  engine->StepSeconds(1);
  EXPECT_NEAR(object->transform().localEulerAngles().z, -30, 0.01f);

  object->SetActive(false);
  engine->StepSeconds(2);
  object->SetActive(true);
  EXPECT_NEAR(object->transform().localEulerAngles().z, -30, 0.01f);
  engine->StepSeconds(0.5);
  EXPECT_NEAR(object->transform().localEulerAngles().z, -45, 0.01f);
}

TEST_F(BehavioursTest, CameraAspectFixKeepsTheWholeWidthOnANarrowerView) {
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->gameObject()->SetTag("MainCamera");
  camera->orthographicSize = 10.8f;
  auto* fix = camera->gameObject()->AddComponent<BrainPhysics_CameraAspectFix>();
  fix->width = 1080;
  fix->height = 1920;
  engine->Step();
  EXPECT_FLOAT_EQ(camera->aspect, 0.5625f);

  const float halfWidth = 10.8f * 0.5625f;  // the board's walls stand at the edges of this
  struct Case {
    int width, height;
    float left, right, pixelsPerUnit;
  } cases[] = {
      {540, 960, 0, 540, 960 / 21.6f},    // the aspect it is laid out for
      {540, 1200, 0, 540, 540 / 12.15f},  // a taller phone: shrunk to keep both walls
      {1080, 1920, 0, 1080, 1920 / 21.6f},
      {960, 960, 210, 750, 960 / 21.6f},  // wider: as high as ever, more at the sides
  };
  for (const Case& c : cases) {
    Screen::SetViewSize(c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_NEAR(camera->WorldToScreenPoint({-halfWidth, 0, 0}).x, c.left, 0.01f);
    EXPECT_NEAR(camera->WorldToScreenPoint({halfWidth, 0, 0}).x, c.right, 0.01f);
    EXPECT_NEAR(camera->PixelsPerUnit(), c.pixelsPerUnit, 0.001f);
    Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint({halfWidth, 3, 0}));
    EXPECT_NEAR(back.x, halfWidth, 1e-4f);
    EXPECT_NEAR(back.y, 3, 1e-4f);
  }
}

}  // namespace
}  // namespace GameBrainPhysics
