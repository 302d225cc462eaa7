// Stepping: fixed steps of game time, bodies and transforms kept in step both ways, and the
// engine's physics phase.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "physics_fixture.h"
#include "platform/physics2d/edge_collider_2d.h"

namespace {

TEST_F(PhysicsTest, AFallingBallTakesOneFixedStepPerFrameAndRestsOnTheFloor) {
  MakeFloor(0.5f);
  GameObject* ball = MakeBall({0, 5});
  auto* body = ball->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->mass(), 3.14159f * 0.25f, 1e-3f);  // from the circle's area at density 1

  // free fall, semi-implicit Euler at 1/60 s: after n steps y0 - g h^2 n(n+1)/2
  engine->StepFrames(30);
  const float h = 1.0f / 60.0f;
  EXPECT_NEAR(Y(ball), 5 - 9.81f * h * h * 30 * 31 / 2, 1e-3f);
  EXPECT_NEAR(body->velocity().y, -9.81f * h * 30, 1e-3f);

  engine->StepSeconds(3);
  EXPECT_NEAR(Y(ball), 1.0f, 0.02f);  // the ball's bottom on the floor's top
  EXPECT_NEAR(body->velocity().y, 0, 1e-2f);
  EXPECT_NEAR(body->position().y, Y(ball), 1e-6f);
}

TEST_F(PhysicsTest, TheGameTimeScaleSetsHowManyStepsRunAndZeroStopsThem) {
  GameObject* ball = MakeBall({0, 50});
  auto* body = ball->GetComponent<Rigidbody2D>();
  engine->StepFrames(10);
  float y = Y(ball);
  Vec2 v = body->velocity();

  Time::SetTimeScale(0);
  engine->StepFrames(60);
  EXPECT_EQ(Y(ball), y);
  EXPECT_EQ(body->velocity().y, v.y);

  // a transform moved while frozen stays where it was put: nothing steps over it
  ball->transform().SetLocalPosition({2, 40, 0});
  engine->StepFrames(5);
  EXPECT_EQ(Y(ball), 40);

  Time::SetTimeScale(0.5f);
  engine->Step();  // the new scale applies from the next frame
  float before = body->velocity().y;
  engine->StepFrames(20);
  EXPECT_NEAR(body->velocity().y - before, -9.81f * 10 / 60.0f, 1e-3f);  // 10 steps in 20
  EXPECT_NEAR(body->position().x, 2, 1e-5f);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
  MakeFloor(0);
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetLocalPosition({0, 0.5f, 0});
  crate->AddComponent<Rigidbody2D>();
  crate->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{1, 1}});
  GameObject* pusher = GameObject::Create("Pusher");
  pusher->transform().SetLocalPosition({-3, 0.5f, 0});
  pusher->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  pusher->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{1, 1.2f}});
  engine->StepFrames(10);

  for (int i = 0; i < 80; ++i) {
    pusher->transform().SetLocalPosition({-3 + 0.05f * (i + 1), 0.6f, 0});
    engine->Step();
  }
  EXPECT_NEAR(X(pusher), 1.0f, 1e-5f);  // kinematic: exactly where it was put, no gravity
  EXPECT_NEAR(Y(pusher), 0.6f, 1e-5f);
  EXPECT_GT(X(crate), 1.9f);  // pushed ahead of the pusher's right side (1.5)
  EXPECT_NEAR(Y(crate), 0.5f, 0.05f);

  // the rigidbody's MovePosition sweeps the same way
  auto* body = pusher->GetComponent<Rigidbody2D>();
  body->MovePosition({2, 0.6f});
  engine->Step();
  EXPECT_NEAR(X(pusher), 2, 1e-5f);
  EXPECT_GT(X(crate), 2.45f);
  EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
}

TEST_F(PhysicsTest, MovedStaticCollidersAndTeleportedBodiesGoWhereTheirTransformsAre) {
  GameObject* wall = GameObject::Create("Wall");
  wall->AddComponent<BoxCollider2D>();
  GameObject* ball = MakeBall({0, 10}, "Ball", {.gravityScale = 0});
  engine->Step();
  wall->transform().SetLocalPosition({5, 0, 0});
  ball->transform().SetLocalPosition({-5, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);  // not synced yet
  engine->Step();
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), wall->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({-5, 0}), ball->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, CollidersHungUnderAKinematicBodyJoinItAndFallAsOneWhenDynamic) {
  // as a drawn stroke is built: dots made at their place, then hung under the body
  GameObject* board = GameObject::Create("Board");
  board->transform().SetLocalPosition({1, 0, 0});
  GameObject* shape = GameObject::Create("Shape", board);
  auto* body = shape->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  engine->Step();
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    GameObject* dot = GameObject::Create("Dot");
    dot->transform().SetPosition({x, 3, 0});
    dot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.25f});
    dot->transform().SetParent(&shape->transform(), true);
    engine->Step();
  }
  EXPECT_NEAR(Y(shape), 0, 1e-6f);  // kinematic: it stays put while it grows
  EXPECT_EQ(body->mass(), 0);

  MakeFloor(0.5f);
  body->SetBodyType(RigidbodyType2D::Dynamic);
  EXPECT_NEAR(body->mass(), 3 * 3.14159f * 0.0625f, 1e-3f);
  engine->StepSeconds(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(shape->transform().GetChild(i)->position().y, 0.75f, 0.02f) << i;
  }
  EXPECT_NE(Physics2D::OverlapPoint({0, 0.75f}), nullptr);
}

TEST_F(PhysicsTest, ABodyTakesCollidersMadeBeforeItAndLeavesThemStaticWhenRemoved) {
  MakeFloor(0.5f);
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().SetLocalPosition({0, 3, 0});
  crate->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{1, 2}});
  auto* body = crate->AddComponent<Rigidbody2D>();
  EXPECT_NEAR(body->mass(), 2, 1e-4f);
  engine->StepFrames(20);
  float y = Y(crate);
  EXPECT_LT(y, 3);

  DestroyImmediate(body);
  engine->StepFrames(20);
  EXPECT_EQ(Y(crate), y);  // a bare collider again: static where its object is
  EXPECT_NE(Physics2D::OverlapPoint({0, y + 0.9f}), nullptr);
}

TEST_F(PhysicsTest, BouncinessOfTheMaterialSetsTheRebound) {
  MakeFloor(0.5f);
  GameObject* bouncy = MakeBall({-2, 3}, "Bouncy");
  bouncy->GetComponent<CircleCollider2D>()->sharedMaterial = {.friction = 0.4f, .bounciness = 0.9f};
  GameObject* dead = MakeBall({2, 3}, "Dead");
  engine->StepFrames(45);  // both have landed once
  float bouncyTop = 0, deadTop = 0;
  for (int i = 0; i < 60; ++i) {
    engine->Step();
    bouncyTop = std::max(bouncyTop, Y(bouncy));
    deadTop = std::max(deadTop, Y(dead));
  }
  EXPECT_GT(bouncyTop, 2.3f);
  EXPECT_LT(deadTop, 1.05f);
}

TEST_F(PhysicsTest, AnEdgeChainHoldsABall) {
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->AddComponent<EdgeCollider2D>(EdgeCollider2DDef{.points = {{-5, 1}, {0, 0}, {5, 1}}});
  GameObject* ball = MakeBall({-3, 4});
  engine->StepSeconds(6);
  // it rolls to and fro in the valley, on the line
  EXPECT_LT(std::fabs(X(ball)), 3.5f);
  EXPECT_NEAR(Y(ball), std::fabs(X(ball)) / 5 + 0.5f * std::sqrt(1 + 1 / 25.0f), 0.05f);
}

// Records what a body looked like when Start and the first Update ran.
class PhaseProbe : public Component {
 public:
  std::vector<float> seen;

 protected:
  void Start() override { seen.push_back(transform().position().y); }
  void Update() override {
    if (seen.size() < 2) seen.push_back(transform().position().y);
  }
};

TEST_F(PhysicsTest, PhysicsRunsAfterStartAndBeforeUpdateAndTheWorldEndsWithItsEngine) {
  GameObject* ball = MakeBall({0, 5});
  auto* probe = ball->AddComponent<PhaseProbe>();
  engine->Step();
  ASSERT_EQ(probe->seen.size(), 2u);
  EXPECT_EQ(probe->seen[0], 5);
  EXPECT_LT(probe->seen[1], 5);

  Physics2D::IgnoreLayerCollision(3, 4);
  engine.reset();
  engine = std::make_unique<Engine>(EngineSettings{1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

}  // namespace
