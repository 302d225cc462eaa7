// Trigger and contact callbacks: after the step, once per begin and end, from copied data,
// safe when a handler destroys things; and the layer collision matrix.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/physics2d/contact_handlers_2d.h"

namespace {

// Logs "<label>.<event>:<other object>" and runs an optional action on each event.
class ContactProbe : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
 public:
  ContactProbe(std::string label, std::vector<std::string>* log)
      : label_(std::move(label)), log_(log) {}
  // Runs for enter events only; exits are just logged.
  std::function<void(GameObject* other)> onEnter;
  Collision2D lastCollision;

  void OnTriggerEnter2D(Collider2D* other) override { Note("trigger+", other->gameObject()); }
  void OnTriggerExit2D(Collider2D* other) override { Note("trigger-", other->gameObject()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // Copied so that a test can examine the contact after the callback has returned.
    lastCollision = c;
    Note("hit+", c.gameObject);
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("hit-", c.gameObject); }

 private:
  // The last character of what marks the kind of event: '+' for enter, '-' for exit. The entry is
  // written before the action runs, because the action may destroy other, whose name is needed
  // here.
  void Note(const char* what, GameObject* other) {
    log_->push_back(label_ + "." + what + ":" + other->name());
    if (onEnter && what[std::string(what).size() - 1] == '+') onEnter(other);
  }
  std::string label_;
  std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

// All probes of a test write to the one log, so it also shows the order in which different objects
// were told.
class ContactsTest : public PhysicsTest {
 protected:
  ContactProbe* Probe(GameObject* object, const std::string& label) {
    return object->AddComponent<ContactProbe>(label, &log);
  }
  Log log;
};

TEST_F(ContactsTest, ATriggerHearsEnterAndExitOnceAfterTheStep) {
  GameObject* zone = GameObject::Create("Zone");
  zone->transform().SetLocalPosition({0, 2, 0});
  // Centred at y 2 and 1 high, the zone spans 1.5 to 2.5.
  zone->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{4, 1}, .isTrigger = true});
  ContactProbe* zoneProbe = Probe(zone, "zone");
  GameObject* ball = MakeBall({0, 4}, "Ball", {}, 0.25f);
  Probe(ball, "ball");
  // Box2D refuses new bodies inside its step: a handler that makes one proves it runs after
  zoneProbe->onEnter = [](GameObject*) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetLocalPosition({9, 9, 0});
    marker->AddComponent<CircleCollider2D>();
  };

  // Stops at the first event so that the ball's height can be read right then; the limit keeps a
  // missing event from looping forever.
  for (int frame = 0; frame < 120 && log.empty(); ++frame) engine->Step();
  EXPECT_EQ(log, (Log{"zone.trigger+:Ball", "ball.trigger+:Zone"}));
  EXPECT_NE(Physics2D::OverlapPoint({9, 9}), nullptr);
  float enteredAt = Y(ball);
  // First touch is at 2.5 + 0.25 = 2.75. At about 5 units per second the ball sinks some 0.08 per
  // frame, so the lower bound leaves a few frames' room.
  EXPECT_LT(enteredAt, 2.75f);
  EXPECT_GT(enteredAt, 2.2f);

  engine->StepSeconds(2);  // through and out of the zone
  EXPECT_EQ(log, (Log{"zone.trigger+:Ball", "ball.trigger+:Zone", "zone.trigger-:Ball",
                      "ball.trigger-:Zone"}));
}

TEST_F(ContactsTest, AContactReportsTheOtherBodyAndIsHeardOnTheBodysObject) {
  GameObject* floor = MakeFloor(0.5f);
  ContactProbe* floorProbe = Probe(floor, "floor");
  // a body on a parent with its collider on a child, as a drawn shape
  GameObject* shape = GameObject::Create("Shape");
  shape->transform().SetLocalPosition({0, 3, 0});
  shape->AddComponent<Rigidbody2D>();
  GameObject* dot = GameObject::Create("Dot", shape);
  dot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f});
  // The probe sits on the body's object, which has no collider of its own.
  Probe(shape, "shape");
  engine->StepSeconds(2);

  // The floor has no body and is named itself, while the other side is named after its body's
  // object, Shape, and not after Dot.
  EXPECT_EQ(log, (Log{"floor.hit+:Shape", "shape.hit+:Floor"}));
  // Seen from the floor, collider is the other side's and otherCollider is the floor's own.
  const Collision2D& c = floorProbe->lastCollision;
  EXPECT_EQ(c.collider, dot->GetComponent<Collider2D>());
  EXPECT_EQ(c.otherCollider, floor->GetComponent<Collider2D>());
  EXPECT_EQ(c.rigidbody, shape->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(c.normal.y, -1, 1e-3f);  // pushes the floor down, away from the ball
  // The dot's bottom falls from 2.5 to 0.5, which gives about -6.3 on impact, well beyond the
  // bound.
  EXPECT_LT(c.relativeVelocity.y, -3);
  EXPECT_NEAR(c.point.y, 0.5f, 0.05f);

  // The dot's mass is about 0.79, so this impulse gives some 38 units per second upwards, enough
  // to part the two within the 10 frames.
  shape->GetComponent<Rigidbody2D>()->AddForce({0, 30}, ForceMode2D::Impulse);
  engine->StepFrames(10);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2], "floor.hit-:Shape");
}

// One way for a handler to remove the other object, with the number of log entries it must lead
// to.
struct DestroyCase {
  const char* name;
  std::function<void(GameObject* other)> act;
  size_t events;  // what the surviving side hears in all
};

class DestroyInHandlerTest : public ContactsTest,
                             public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyInHandlerTest, TwoBallsRemovingEachOtherOnContactIsSafe) {
  // Without gravity the balls meet head on: a gap of 2 closing at 4 units per second is gone after
  // 0.5 s.
  GameObject* a = MakeBall({0, 0}, "A", {.gravityScale = 0, .velocity = {2, 0}});
  GameObject* b = MakeBall({3, 0}, "B", {.gravityScale = 0, .velocity = {-2, 0}});
  // Both sides get the same action, since either may be told first; the checks below work out
  // which one was.
  for (GameObject* o : {a, b}) Probe(o, o->name())->onEnter = GetParam().act;
  engine->StepSeconds(2);

  // the first handler removes the other side before its turn comes; a hidden ball's contact
  // ends, which the survivor hears
  ASSERT_EQ(log.size(), GetParam().events) << ::testing::PrintToString(log);
  bool aFirst = log[0] == "A.hit+:B";
  EXPECT_TRUE(aFirst || log[0] == "B.hit+:A") << log[0];
  if (log.size() > 1) EXPECT_EQ(log[1], aFirst ? "A.hit-:B" : "B.hit-:A");
  GameObject* survivor = aFirst ? a : b;
  // Exactly one collider at the survivor's place: its own is still there and the removed ball's is
  // not.
  EXPECT_EQ(Physics2D::OverlapPointAll(survivor->transform().position().xy()).size(), 1u);
  engine->StepSeconds(1);
  EXPECT_EQ(log.size(), GetParam().events);
}

// Destroying at once leaves only the enter entry; hiding adds the survivor's exit, which makes 2.
// The last argument turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Actions, DestroyInHandlerTest,
    ::testing::Values(DestroyCase{"immediate", [](GameObject* o) { DestroyImmediate(o); }, 1},
                      DestroyCase{"hidden", [](GameObject* o) { o->SetActive(false); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, AHandlerDestroyingItselfAndTheOtherAtTheEndOfTheFrameIsSafe) {
  GameObject* floor = MakeFloor(0.5f);
  ContactProbe* probe = Probe(floor, "floor");
  // The ball is only marked for destruction here, while the floor, which owns this handler, goes
  // at once.
  probe->onEnter = [floor](GameObject* other) {
    Destroy(other);
    DestroyImmediate(floor);
  };
  GameObject* ball = MakeBall({0, 2});
  Handle<GameObject> ballHandle = ball;
  Probe(ball, "ball");
  engine->StepSeconds(2);
  // The ball still exists when its turn comes, but the floor is gone, so its probe logs nothing.
  EXPECT_EQ(log, (Log{"floor.hit+:Ball"}));
  EXPECT_FALSE(ballHandle);
}

TEST_F(ContactsTest, IgnoredLayerPairsPassThroughAndALayerChangeRefilters) {
  // Names registered by a test get numbers from 8 up; the fixture's TearDown resets them.
  int shapes = LayerMask::Register("Shape");
  ASSERT_GE(shapes, 8);
  EXPECT_EQ(LayerMask::NameToLayer("Shape"), shapes);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), LayerMask::kUI);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  Physics2D::IgnoreLayerCollision(shapes, LayerMask::kDefault);
  // Asked with the layers swapped: the setting holds for the pair in either order.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(LayerMask::kDefault, shapes));

  MakeFloor(0.5f);
  GameObject* ghost = MakeBall({-2, 2}, "Ghost");
  // The layer is set after the collider was made, so the filter has to follow the change.
  ghost->SetLayer(shapes);
  GameObject* solid = MakeBall({2, 2}, "Solid");
  engine->StepSeconds(1);
  // A free fall of 1 s covers about 4.9, which takes the ghost from 2 to well below the floor,
  // while the solid ball rests at 0.5 + 0.5 = 1.
  EXPECT_LT(Y(ghost), 0);
  EXPECT_NEAR(Y(solid), 1, 0.02f);

  solid->SetLayer(shapes);  // resting on the floor: the contact goes at the next step
  engine->StepSeconds(1);
  EXPECT_LT(Y(solid), 0);

  // Passing false lets the pair collide again, so the late ball on the same layer lands.
  Physics2D::IgnoreLayerCollision(shapes, LayerMask::kDefault, false);
  GameObject* late = MakeBall({6, 2}, "Late");
  late->SetLayer(shapes);
  engine->StepSeconds(1);
  EXPECT_NEAR(Y(late), 1, 0.02f);
}

}  // namespace
