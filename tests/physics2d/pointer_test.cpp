// Physics colliders as world pointer targets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/pointer_events.h"
#include "platform/render/camera.h"

namespace {

// Writes its object's name into the fixture's log, which it only points to, so that log must
// outlive the probe.
class PressProbe : public Component, public IPointerDownHandler {
 public:
  explicit PressProbe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { log_->push_back(gameObject()->name()); }

 private:
  std::vector<std::string>* log_;
};

class PointerTest : public PhysicsTest {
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
    // The backend was attached to the engine, so it goes before the base class tears down.
    backend.reset();
    Input::Reset();
    PhysicsTest::TearDown();
  }
  void Press(Vec2 world) {
    // Undoes the camera mapping: a half height of 4.8 units over 960 pixels gives 100 pixels a
    // unit, so world (-1.2, 0.2) becomes screen (150, 500).
    Vec2 screen{270 + world.x * 100, 480 + world.y * 100};
    Input::QueuePointerDown(screen);
    // The down and the up each get a frame of their own.
    engine->Step();
    Input::QueuePointerUp(screen);
    engine->Step();
  }
  std::unique_ptr<HeadlessBackend> backend;
  std::vector<std::string> log;
};

TEST_F(PointerTest, APressOnAColliderReachesItsHandlerOrTheBodysOne) {
  GameObject* ball = MakeBall({-1, 0}, "Ball", {.gravityScale = 0});
  ball->AddComponent<PressProbe>(&log);
  GameObject* shape = GameObject::Create("Shape");
  shape->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  shape->AddComponent<PressProbe>(&log);
  // Dot has a collider but no handler and no body of its own. The press at (1.5, 1.1) lies 0.1
  // from its centre, inside the 0.3 radius, and is logged by the parent that carries the body.
  GameObject* dot = GameObject::Create("Dot", shape);
  dot->transform().SetLocalPosition({1.5f, 1, 0});
  dot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f});
  engine->Step();

  Press({-1.2f, 0.2f});
  Press({1.5f, 1.1f});
  Press({0.4f, 0});  // nothing there
  EXPECT_EQ(log, (std::vector<std::string>{"Ball", "Shape"}));
}

}  // namespace
