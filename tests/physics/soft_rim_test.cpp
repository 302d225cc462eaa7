// Soft rims on the board's meshes: where the rim goes, and how it draws on the offscreen view.

#include "games/physics/soft_rim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen_capture.h"
#include "support/engine_fixture.h"

namespace GameBrainPhysics {
namespace {

// From p to the line through a and b.
float DistanceToLine(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  return std::fabs(ab.x * ap.y - ab.y * ap.x) / std::hypot(ab.x, ab.y);
}

TEST(SoftRim, AConvexOutlineGetsAFadingRimItsWidthOutsideEitherWayRound) {
  for (bool clockwise : {false, true}) {
    MeshRenderer mesh;
    mesh.vertices = {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}};
    if (clockwise) std::reverse(mesh.vertices.begin(), mesh.vertices.end());
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    AddSoftRim(mesh, 0.1f);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.colors.size(), 8u);
    EXPECT_EQ(mesh.triangles.size(), 6u + 4 * 6);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(mesh.colors[i].a, 1);
      EXPECT_EQ(mesh.colors[4 + i].a, 0);
      Vec2 outer = mesh.vertices[4 + i];
      // a corner's outer point stands the rim's width off both of its edges
      EXPECT_NEAR(std::fabs(outer.x) - 1, 0.1f, 1e-5f) << clockwise;
      EXPECT_NEAR(std::fabs(outer.y) - 0.5f, 0.1f, 1e-5f) << clockwise;
    }
  }
  // a circle's rim keeps its distance from both edges of each corner too
  MeshRenderer circle;
  for (int i = 0; i < 24; ++i) {
    float a = 6.2831853f * i / 24;
    circle.vertices.push_back({std::cos(a), std::sin(a)});
  }
  AddSoftRim(circle, 0.05f);
  for (int i = 0; i < 24; ++i) {
    Vec2 outer = circle.vertices[24 + i];
    EXPECT_NEAR(DistanceToLine(outer, circle.vertices[i], circle.vertices[(i + 1) % 24]), 0.05f,
                1e-5f);
    EXPECT_NEAR(DistanceToLine(outer, circle.vertices[(i + 23) % 24], circle.vertices[i]), 0.05f,
                1e-5f);
  }
}

TEST(SoftRim, MeshesItCannotReadAreLeftAlone) {
  MeshRenderer flat;  // a degenerate outline
  flat.vertices = {{0, 0}, {1, 0}, {2, 0}};
  AddSoftRim(flat, 0.1f);
  EXPECT_EQ(flat.vertices.size(), 3u);
  MeshRenderer coloured;  // its own vertex colours
  coloured.vertices = {{0, 0}, {1, 0}, {0, 1}};
  coloured.colors = {Color::White(), Color::White(), Color::White()};
  AddSoftRim(coloured, 0.1f);
  EXPECT_EQ(coloured.vertices.size(), 3u);
}

class SoftRimDrawTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 4.8f;  // 100 pixels a world unit
    camera->backgroundColor = Color::White();
  }
  void TearDown() override {
    backend.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<HeadlessBackend> backend;
};

TEST_F(SoftRimDrawTest, ATurnedPlanksEdgeFadesIntoWhatIsBehindAndTheFrameStaysOpaque) {
  GameObject* plank = GameObject::Create("Plank");
  plank->transform().SetLocalEulerAngles({0, 0, 20});
  auto* mesh = plank->AddComponent<MeshRenderer>();
  mesh->vertices = {{-2, -0.2f}, {2, -0.2f}, {2, 0.2f}, {-2, 0.2f}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->color = Color{0, 0, 0, 1};
  EXPECT_NEAR(SoftRimWidth(), 0.012f, 1e-5f);  // 1.2 pixels
  AddSoftRim(*mesh, 0.03f);                    // three pixels, to read it easily
  engine->Step();
  RgbaImage frame;
  ASSERT_TRUE(ScreenCapture::CaptureScreenshotAsImage(frame));
  int between = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      RgbaPixel p = frame.At(x, y);
      // blended, the target stays opaque (give or take the blender's rounding)
      ASSERT_GE(p.a, 250) << "a rim pixel overwrote the frame at " << x << "," << y;
      ASSERT_TRUE(p.r == p.g && p.g == p.b) << x << "," << y;
      if (p.r > 20 && p.r < 235) ++between;
    }
  }
  // the rim runs along both long edges: about 2 x 400 pixels of length, partly covered
  EXPECT_GT(between, 800);
}

}  // namespace
}  // namespace GameBrainPhysics
