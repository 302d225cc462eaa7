// The pen: taps, spacing, obstacles, blocked starts, and the meshes of its pieces.

#include "games/physics/pen.h"

#include "games/physics/shape_meshes.h"
#include "games/physics/triangulator.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"
#include "play_fixture.h"

namespace GameBrainPhysics {
namespace {

// An empty board with one fixed box (or nothing) to draw around.
const char* kBoxLevel =
    R"([{"name": "Box", "shape": "box", "position": [1.5, 0], "size": [1, 4]}])";

class PenTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    UseLevels({LevelText(kBoxLevel)});
    ASSERT_TRUE(manager->InitGame(0, false));
    engine->Step();
    // a press on the box starts the level but draws nothing
    StartPlaying({1.5f, 0});
    ASSERT_EQ(manager->gameState, GameState::Playing);
    ASSERT_EQ(ShapeCount(), 0);
    pen = manager->BrainPhysicsPen.get();
  }
  BrainPhysics_Pen* pen = nullptr;
};

TEST_F(PenTest, ATapReleasedInTheNextFrameIsOneFallingDotAndCountsAsALine) {
  Press({-3, 3});
  Release({-3, 3});
  ASSERT_EQ(ShapeCount(), 1);
  GameObject* shape = DrawnShapes()->children().front().get();
  EXPECT_EQ(shape->name(), "Shape");
  ASSERT_EQ(shape->children().size(), 1u);
  EXPECT_EQ(shape->children().front()->name(), "Dot");
  EXPECT_EQ(shape->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(manager->finishLines, 1);
  EXPECT_EQ(manager->drawLinesText, "1/1");
  float before = shape->children().front()->transform().position().y;
  StepSeconds(0.5f);
  EXPECT_LT(shape->children().front()->transform().position().y, before - 0.5f);
}

TEST_F(PenTest, PointsAreSpacedByTheSumOfTheAxisDistances) {
  Press({-3, 3});
  Hold({-3, 3});        // the first point
  Hold({-2.8f, 3.2f});  // 0.4 from it: too close
  EXPECT_EQ(pen->linePositions.size(), 1u);
  Hold({-2.7f, 3.3f});  // 0.6, though only 0.42 in a straight line
  EXPECT_EQ(pen->linePositions.size(), 2u);
  Release({-2.7f, 3.3f});
  // a stroke of n points has n dots and n - 1 segments
  GameObject* shape = DrawnShapes()->children().front().get();
  int dots = 0, lines = 0;
  for (const auto& piece : shape->children()) (piece->name() == "Dot" ? dots : lines)++;
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(lines, 1);
}

TEST_F(PenTest, AStrokeDraggedThroughAnObstacleStopsOnItsNearSide) {
  Press({-1, 0});
  Hold({-1, 0});
  Hold({3, 0});  // through the box, whose left side is at x = 1
  ASSERT_EQ(pen->linePositions.size(), 2u);
  Vec2 stop = pen->linePositions.back();
  EXPECT_NEAR(stop.x, 1 - 0.25f - 0.1f, 1e-3f);
  EXPECT_NEAR(stop.y, 0, 1e-3f);
  Release({3, 0});
}

TEST_F(PenTest, AStrokeStartsOnlyOnFreeSpaceAndNotOnAnEarlierShape) {
  Press({0.8f, 0});  // within half the thickness of the box
  EXPECT_EQ(pen->drawState, DrawState::Idle);
  Hold({0.76f, 0});  // still within 0.25 of it
  EXPECT_EQ(pen->drawState, DrawState::Idle);
  Hold({-1, 0});  // slid onto free space: the stroke starts here
  EXPECT_EQ(pen->drawState, DrawState::Drawing);
  Hold({-1, 0});
  EXPECT_EQ(pen->linePositions.front(), (Vec2{-1, 0}));
  // its own pieces don't block it while it grows
  Hold({-2, 0});
  Hold({-1.2f, 0.1f});
  EXPECT_EQ(pen->linePositions.size(), 3u);
  Release({-1.2f, 0.1f});
  EXPECT_EQ(manager->finishLines, 1);
  // once finished, the shape blocks a new stroke where it lies
  Vec3 on = DrawnShapes()->children().front()->children().front()->transform().position();
  Press({on.x, on.y});
  EXPECT_EQ(pen->drawState, DrawState::Idle);
  EXPECT_EQ(manager->finishLines, 1);
}

TEST_F(PenTest, CompletingTheMissionEndsAStrokeAndReleasesItsBody) {
  Press({-3, 3});
  Hold({-3, 3});
  Hold({-2, 3});
  ASSERT_EQ(pen->drawState, DrawState::Drawing);
  BrainPhysics_GameManager::ReportMissionDone();
  EXPECT_EQ(pen->drawState, DrawState::Idle);
  EXPECT_EQ(DrawnShapes()->children().front()->GetComponent<Rigidbody2D>()->bodyType(),
            RigidbodyType2D::Dynamic);
  EXPECT_EQ(manager->gameState, GameState::CompleteMission);
  // and the pen draws no more
  Press({-3, -3});
  EXPECT_EQ(ShapeCount(), 1);
}

TEST(PenMeshes, TriangulationOfTheSegmentAndTheDot) {
  EXPECT_EQ(BrainPhysics_Triangulator(BrainPhysics_LineMesh::GetVertexs(2, 0.5f)).Triangulate(),
            (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_TRUE(BrainPhysics_Triangulator({{0, 0}, {1, 0}}).Triangulate().empty());

  struct Case {
    float anglePerPiece;
    size_t vertices, triangles;
  };
  for (Case c : {Case{24, 15, 13}, Case{90, 4, 2}}) {
    BrainPhysics_CircleMesh dot;
    dot.anglePerPiece = c.anglePerPiece;
    std::vector<Vec2> v = dot.GetVertexs(0.25f);
    ASSERT_EQ(v.size(), c.vertices);
    EXPECT_NEAR(v[0].x, 0, 1e-6f);
    EXPECT_NEAR(v[0].y, -0.25f, 1e-6f);
    // clockwise: the second vertex lies to the left of the first
    EXPECT_LT(v[1].x, 0);
    EXPECT_EQ(BrainPhysics_Triangulator(v).Triangulate().size(), 3 * c.triangles);
  }
}

TEST(PenMeshes, ASelfCrossingPolygonStopsWithWhatWasFound) {
  // a bow tie has no proper ears everywhere; the budget ends the search instead of looping
  auto result = BrainPhysics_Triangulator({{0, 0}, {2, 2}, {2, 0}, {0, 2}}).Triangulate();
  EXPECT_EQ(result.size() % 3, 0u);
  EXPECT_LE(result.size(), 6u);
}

}  // namespace
}  // namespace GameBrainPhysics
