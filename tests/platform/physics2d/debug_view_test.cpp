// The debug view outlines colliders in their body's colour.

#include <gtest/gtest.h>

#include "platform/physics2d/physics_debug_view.h"
#include "platform/render/rgba_image.h"
#include "view_fixture.h"

namespace {

TEST_F(ViewTest, TheDebugViewOutlinesEachColliderInItsBodysColour) {
  MakeFloor(0, 4);  // top edge on the world's x axis
  MakeBall({0, 2}, "Ball", {.gravityScale = 0});
  GameObject::Create("Debug")->AddComponent<PhysicsDebugView>();
  engine->Step();
  RgbaImage image;
  backend->ReadPixels(image);
  auto pixel = [&](Vec2 world) {
    return image.At(static_cast<int>(270 + world.x * 100),
                    959 - static_cast<int>(480 + world.y * 100));
  };
  RgbaPixel floorEdge = pixel({1, 0});
  EXPECT_GT(floorEdge.g, floorEdge.r + 60);  // static: green
  RgbaPixel ballEdge = pixel({0, 1.5f});
  EXPECT_GT(ballEdge.r, ballEdge.b + 60);  // dynamic: orange
  RgbaPixel inside = pixel({1, -0.3f});
  RgbaPixel background = pixel({2.5f, 3});
  EXPECT_EQ(inside.r, background.r);  // outlines only
}

}  // namespace
