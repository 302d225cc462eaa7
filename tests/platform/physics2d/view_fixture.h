#pragma once
// A physics test with the offscreen backend (540x960) and a camera of 100 pixels per world
// unit centred on the world's origin.

#include <memory>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

class ViewTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Input::Reset();
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    // 100 pixels per world unit, world origin at the view's centre
    GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 4.8f;
  }
  void TearDown() override {
    backend.reset();
    Input::Reset();
    PhysicsTest::TearDown();
  }
  void Press(Vec2 world) {
    Vec2 screen{270 + world.x * 100, 480 + world.y * 100};
    Input::QueuePointerDown(screen);
    engine->Step();
    Input::QueuePointerUp(screen);
    engine->Step();
  }
  std::unique_ptr<HeadlessBackend> backend;
  std::vector<std::string> log;
};
