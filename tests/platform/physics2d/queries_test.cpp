// Point, circle, box, ray and circle-cast queries with layer masks and triggers.

#include <gtest/gtest.h>

#include <string>

#include "physics_fixture.h"

namespace {

// The tests here never step the engine: whatever they add, hide or remove must show in the next
// query.
class QueriesTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    shapeLayer = LayerMask::Register("Shape");
    // a box on Default at the origin, a ball on "Shape" to its right, a trigger on
    // "Ignore Raycast" to its left, and a floor under everything
    box = GameObject::Create("Box");
    box->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{2, 2}});
    // Kinematic, so the ball is a body that gravity would leave in place.
    ball = MakeBall({4, 0}, "Ball", {.bodyType = RigidbodyType2D::Kinematic});
    ball->SetLayer(shapeLayer);
    zone = GameObject::Create("Zone");
    // Placed before its collider is added, because queries see a later move of the transform only
    // after a step.
    zone->transform().SetLocalPosition({-4, 0, 0});
    zone->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 1, .isTrigger = true});
    zone->SetLayer(LayerMask::kIgnoreRaycast);
    floor = MakeFloor(-3);
  }
  // Turns a missing collider into "none", so hits and misses compare as plain strings.
  static std::string Name(Collider2D* c) { return c ? c->gameObject()->name() : "none"; }
  static std::string Name(const RaycastHit2D& hit) { return Name(hit.collider); }

  int shapeLayer = -1;
  GameObject *box = nullptr, *ball = nullptr, *zone = nullptr, *floor = nullptr;
};

TEST_F(QueriesTest, EachQueryFindsWhatItsMaskLetsItSee) {
  const int all = Physics2D::kAllLayers;
  // A mask has one bit per layer: this one sees all but the ball's layer, and the mask 1 used
  // below sees Default alone.
  const int noShape = ~(1 << shapeLayer);
  const int shapeOnly = 1 << shapeLayer;
  struct Case {
    const char* query;
    int mask;
    std::string expected;
  };
  // Several queries appear with more than one mask: the geometry stays the same, so a different
  // answer comes from the filter.
  const Case cases[] = {
      {"point box", all, "Box"},
      {"point ball", all, "Ball"},
      {"point ball", noShape, "none"},
      {"point zone", all, "Zone"},
      {"point zone", Physics2D::kDefaultRaycastLayers, "none"},
      {"circle near ball", all, "Ball"},  // 0.6 from its edge, radius 0.7
      {"circle near ball", noShape, "none"},
      {"circle in gap", all, "none"},
      {"box over ball", shapeOnly, "Ball"},
      {"box over ball", 1, "none"},
      {"box tilted", all, "Box"},  // reaches the box only when turned 45
      {"ray right", all, "Box"},
      {"ray right", shapeOnly, "none"},     // the ball is out of reach
      {"ray right from box", all, "Ball"},  // starting inside the box, it doesn't see it
      {"ray down", all, "Floor"},
      {"cast right", all, "Ball"},
      {"cast right", noShape, "none"},
      {"cast left", all, "Zone"},
      {"cast left", Physics2D::kDefaultRaycastLayers, "none"},
  };
  // The name selects the geometry. A name that matches no branch leaves found empty, which equals
  // no expected value, so a misspelt case fails.
  for (const Case& c : cases) {
    std::string q = c.query;
    std::string found;
    if (q == "point box") found = Name(Physics2D::OverlapPoint({0.9f, -0.9f}, c.mask));
    if (q == "point ball") found = Name(Physics2D::OverlapPoint({4.3f, 0.3f}, c.mask));
    if (q == "point zone") found = Name(Physics2D::OverlapPoint({-4, 0.5f}, c.mask));
    if (q == "circle near ball") found = Name(Physics2D::OverlapCircle({4, 1.1f}, 0.7f, c.mask));
    // Covers x 1.6 to 2.4, between the box's side at 1 and the ball's at 3.5.
    if (q == "circle in gap") found = Name(Physics2D::OverlapCircle({2, 0}, 0.4f, c.mask));
    // Its lower edge is at 1 - 0.6 = 0.4, just below the ball's top at 0.5.
    if (q == "box over ball") found = Name(Physics2D::OverlapBox({4, 1}, {3, 1.2f}, 0, c.mask));
    if (q == "box tilted") found = Name(Physics2D::OverlapBox({1.5f, 1.5f}, {2, 0.2f}, 45, c.mask));
    // Meets the box at x -1; a length of 3 ends at x 1, short of the ball's side at 3.5.
    if (q == "ray right") found = Name(Physics2D::Raycast({-2, 0}, {1, 0}, 3, c.mask));
    if (q == "ray right from box") found = Name(Physics2D::Raycast({0, 0}, {1, 0}, 10, c.mask));
    // x 2 runs clear of both box and ball, so the floor is the first thing below.
    if (q == "ray down") found = Name(Physics2D::Raycast({2, 5}, {0, -1}, 20, c.mask));
    if (q == "cast right")
      found = Name(Physics2D::CircleCast({1.5f, 0.6f}, 0.3f, {1, 0}, 5, c.mask));
    // Starts clear of the box, its right edge at -1.7, and finds the zone although that is a
    // trigger, as queries include triggers here.
    if (q == "cast left") found = Name(Physics2D::CircleCast({-2, 0.5f}, 0.3f, {-1, 0}, 5, c.mask));
    EXPECT_EQ(found, c.expected) << c.query << " mask " << c.mask;
  }
  // Unturned, the same box spans y 1.4 to 1.6, above the box's top at 1. Turned by 45 degrees its
  // end comes down to about (0.8, 0.8), inside the corner.
  EXPECT_EQ(Physics2D::OverlapBox({1.5f, 1.5f}, {2, 0.2f}, 0, all), nullptr);
}

TEST_F(QueriesTest, CastsReportWhereAndHowTheyHit) {
  // The direction has length 2, yet the distance from x -2 to -1 must come out as 1: distances are
  // in world units, not multiples of the direction.
  RaycastHit2D ray = Physics2D::Raycast({-2, 0.5f}, {2, 0}, 10, 1);
  ASSERT_TRUE(ray);
  EXPECT_NEAR(ray.point.x, -1, 1e-4f);
  EXPECT_NEAR(ray.normal.x, -1, 1e-4f);
  EXPECT_NEAR(ray.distance, 1, 1e-4f);

  // a circle dropped onto the floor (top at -3) stops with its bottom on it
  RaycastHit2D cast = Physics2D::CircleCast({6, 2}, 0.5f, {0, -1}, 10);
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast.collider, floor->GetComponent<Collider2D>());
  EXPECT_NEAR(cast.normal.y, 1, 1e-3f);
  // centroid is the circle's centre at the hit, one radius above the floor: -3 + 0.5. The distance
  // is how far that centre moved, 2 + 2.5 = 4.5, while point lies on the floor itself.
  EXPECT_NEAR(cast.centroid.y, -2.5f, 0.02f);
  EXPECT_NEAR(cast.point.y, -3, 0.02f);
  EXPECT_NEAR(cast.distance, 4.5f, 0.02f);
  EXPECT_NEAR(cast.point.x, 6, 1e-3f);

  // one that starts overlapping hits at once, against its direction
  RaycastHit2D inside = Physics2D::CircleCast({0.5f, 0}, 0.2f, {1, 0}, 5);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.collider, box->GetComponent<Collider2D>());
  EXPECT_EQ(inside.distance, 0);
  EXPECT_EQ(inside.normal, (Vec2{-1, 0}));

  EXPECT_FALSE(Physics2D::CircleCast({6, 2}, 0.5f, {0, 1}, 10));
  // A ray of zero direction reports no hit.
  EXPECT_FALSE(Physics2D::Raycast({6, 2}, {0, 0}, 10));
}

TEST_F(QueriesTest, TriggersCanBeLeftOutAndDisabledCollidersAreGone) {
  EXPECT_EQ(Name(Physics2D::OverlapPoint({-4, 0}, Physics2D::kAllLayers)), "Zone");
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Name(Physics2D::OverlapPoint({-4, 0}, Physics2D::kAllLayers)), "none");
  Physics2D::SetQueriesHitTriggers(true);

  // Hiding the object takes its collider out of queries at once, and showing it puts the collider
  // back.
  ball->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, Physics2D::kAllLayers), nullptr);
  ball->SetActive(true);
  EXPECT_EQ(Name(Physics2D::OverlapPoint({4, 0}, Physics2D::kAllLayers)), "Ball");
  // The object stays active here; a body that isn't simulated is enough to hide its collider from
  // queries.
  ball->GetComponent<Rigidbody2D>()->SetSimulated(false);
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, Physics2D::kAllLayers), nullptr);
  // Only the collider is destroyed; the box object itself remains.
  DestroyImmediate(box->GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::kAllLayers), nullptr);
}

}  // namespace
