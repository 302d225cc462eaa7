// Physics colliders as world pointer targets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pointer_events.h"
#include "view_fixture.h"

namespace {

// Logs the object the probe sits on, which may differ from the one whose collider was pressed.
class PressProbe : public Component, public IPointerDownHandler {
 public:
  explicit PressProbe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { log_->push_back(gameObject()->name()); }

 private:
  std::vector<std::string>* log_;
};

TEST_F(ViewTest, APressOnAColliderReachesItsHandlerOrTheBodysOne) {
  GameObject* ball = MakeBall({-1, 0}, "Ball", {.gravityScale = 0});
  ball->AddComponent<PressProbe>(&log);
  GameObject* shape = GameObject::Create("Shape");
  // Kinematic, so gravity doesn't move the shape before the presses.
  shape->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  shape->AddComponent<PressProbe>(&log);
  GameObject* dot = GameObject::Create("Dot", shape);
  dot->transform().SetLocalPosition({1.5f, 1, 0});
  dot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f});
  engine->Step();

  // About 0.28 from the ball's centre, inside its radius of 0.5.
  Press({-1.2f, 0.2f});
  // 0.1 above Dot's centre. Dot has no handler, so the press goes to the body's object, Shape.
  Press({1.5f, 1.1f});
  Press({0.4f, 0});  // nothing there
  EXPECT_EQ(log, (std::vector<std::string>{"Ball", "Shape"}));
}

}  // namespace
