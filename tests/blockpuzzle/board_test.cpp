// The board grid: positions at the edges, the fit test, and the line check with its timed
// destruction, reached by dropping pieces through the real input path.

#include <map>

#include "block_puzzle_fixture.h"
#include "games/blockpuzzle/block_templates.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/physics_2d.h"

namespace blockpuzzle_test {
namespace {

// The points are built from the board's own node positions and node size, so the cases hold
// whatever the layout. World y grows upwards while rows count downwards, which is why adding a
// node height to row 0 gives row -1.
TEST_F(BlockPuzzleTest, WorldPointsResolveToGridPositionsUpToTheEdges) {
  const float w = board()->nodeWidth, h = board()->nodeHeight;
  ASSERT_GT(w, 0);
  const Vec2 origin = board()->GetNodeSpawnPosition(0, 0);
  struct Case {
    const char* what;
    Vec2 point;
    BoardPosition expected;
    bool hasNode;
  };
  // A point off the grid still resolves to a position, such as (-1, 0) or (2, 8); only the node
  // lookup answers null there. The border lies half a node from a centre: 0.49 of a width left of
  // column 0 still belongs to it, exactly 0.5 is already column -1.
  const Case cases[] = {
      {"centre of (0, 0)", origin, {0, 0}, true},
      {"centre of (7, 7)", board()->GetNodeSpawnPosition(7, 7), {7, 7}, true},
      {"one node above the top row", origin + Vec2{0, h}, {-1, 0}, false},
      {"just under half a node above row 0", origin + Vec2{0, h * 0.49f}, {0, 0}, true},
      {"half a node left of column 0", origin + Vec2{-w * 0.5f, 0}, {0, -1}, false},
      {"just under half a node left of column 0", origin + Vec2{-w * 0.49f, 0}, {0, 0}, true},
      {"one node past the last column", board()->GetNodeSpawnPosition(2, 8), {2, 8}, false},
      {"one node below the last row", board()->GetNodeSpawnPosition(8, 3), {8, 3}, false},
  };
  // Positions recorded before this point would spoil the count below: eight cases with two lookups
  // each must leave exactly 16 entries.
  board()->ClearCacheBoardPosition();
  for (const Case& c : cases) {
    EXPECT_EQ(board()->GetBoardPosition(c.point.x, c.point.y), c.expected) << c.what;
    EXPECT_EQ(board()->GetBoardNode(c.point.x, c.point.y) != nullptr, c.hasNode) << c.what;
  }
  // Every resolution is recorded, whoever asks.
  EXPECT_EQ(board()->cacheBoardPositions.size(), 2 * std::size(cases));
  // Integer arguments pick the overload that takes a row and a column, not a world point.
  EXPECT_EQ(board()->GetBoardNode(-1, 0), nullptr);
  EXPECT_EQ(board()->GetBoardNode(0, 8), nullptr);
  EXPECT_EQ(board()->GetBoardNode(3, 5)->boardPosition, (BoardPosition{3, 5}));

  // The nodes answer physics queries on their own layer (how the bomb finds its reach).
  engine->Step();
  const Vec2 centre = board()->GetNodeSpawnPosition(3, 5);
  const int mask = LayerMask::GetMask({BlockTemplates::kNodeLayer});
  std::vector<BoardPosition> reach;
  // The circle is tested against colliders, not centres, so 0.68 of a width is enough to touch the
  // side neighbours. With square cells the nearest corner of a diagonal cell is about 0.71 of a
  // width away, just out of reach.
  for (Collider2D* hit : Physics2D::OverlapCircleAll(centre, w * 0.68f, mask)) {
    if (auto* n = hit->gameObject()->GetComponent<BoardNode>()) reach.push_back(n->boardPosition);
  }
  EXPECT_EQ(reach.size(), 5u) << "the node and its four neighbours";
}

TEST_F(BlockPuzzleTest, FitTestFindsRoomOnlyWhereEveryCellHasAnEmptyNode) {
  using Offsets = std::vector<BoardPosition>;
  // Offsets are (row, column) from the piece's anchor. The anchor itself need not be a cell:
  // cornerB fits with its anchor on the occupied node (0, 6), since its cells land on (0, 7), (1,
  // 6) and (1, 7).
  const Offsets single{{0, 0}}, line2h{{0, 0}, {0, 1}}, line3h{{0, 0}, {0, 1}, {0, 2}},
      line4h{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, line3v{{0, 0}, {1, 0}, {2, 0}},
      square2{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, cornerB{{0, 1}, {1, 0}, {1, 1}};
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> free;
    Offsets shape;
    bool fits;
  };
  const Case cases[] = {
      {"last three of the bottom row, 1x3", {{7, 5}, {7, 6}, {7, 7}}, line3h, true},
      {"last three of the bottom row, 1x4 runs off the right",
       {{7, 5}, {7, 6}, {7, 7}},
       line4h,
       false},
      {"last three of the bottom row, 3x1 runs off the bottom",
       {{7, 5}, {7, 6}, {7, 7}},
       line3v,
       false},
      {"bottom-right node only, single", {{7, 7}}, single, true},
      {"bottom-right node only, 1x2", {{7, 7}}, line2h, false},
      {"top-left 2x2, square", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, square2, true},
      {"an L of three at the top right, corner with an empty offset (0, 0)",
       {{0, 7}, {1, 6}, {1, 7}},
       cornerB,
       true},
      {"an L of three at the top right, square", {{0, 7}, {1, 6}, {1, 7}}, square2, false},
      {"full board, piece without cells", {}, {}, true},
      {"full board, single", {}, single, false},
  };
  for (const Case& c : cases) {
    // Filling only adds cells, so without this the nodes filled for the previous case would stay
    // occupied in this one.
    board()->RefreshBoard();
    engine->Step();
    FillAllBut(c.free);
    EXPECT_EQ(board()->CanThisBlockDropToBoard(c.shape), c.fits) << c.what;
  }
}

TEST_F(BlockPuzzleTest, FullRowAndColumnClearTogetherAndTheSharedCellCountsOnce) {
  // Row 5 and column 2 full but for their crossing (5, 2).
  std::vector<std::pair<int, int>> cells;
  // Seven cells go in each line, 14 in all; the dropped single completes both lines at once.
  for (int i = 0; i < 8; ++i) {
    if (i != 2) cells.push_back({5, i});
    if (i != 5) cells.push_back({i, 2});
  }
  Fill(cells);
  Deal({"single", "square3", "square3"});
  DragTo(0, 5, 2);
  engine->StepSeconds(BlockChild::DropDuration + 0.02);
  // The lines are emptied at once, before any fade has ended.
  EXPECT_EQ(Occupied(), 0);
  // 8 + 8 - 1: the crossing cell belongs to both lines but is paid for once.
  EXPECT_EQ(EarnedCells(), 15);
  EXPECT_EQ(Score(), 1);  // the landed cell; clears pay when each fade ends
  EXPECT_EQ(Seen::checked, 1);

  // Two chunks (8 and 7) side by side, each starting one cell every 0.05 s.
  auto destroying = [] {
    // Cleared cells have already left their nodes, so they are searched for among all live objects
    // rather than through the board.
    int n = 0;
    for (BlockChild* cell : FindObjectsOfType<BlockChild>()) n += cell->IsDestroying();
    return n;
  };
  std::vector<int> seen;
  for (int step = 0; step < 8; ++step) {
    seen.push_back(destroying());
    engine->StepSeconds(BoardManager::kDestroyStepSeconds);
  }
  // The first sample comes a little after the landing, so it tests for an even count rather than
  // exactly two. Eight samples one step apart can climb by two each time until the shorter chunk
  // runs out, ending at 15.
  EXPECT_EQ(seen.front() % 2, 0) << "both chunks start together";
  EXPECT_EQ(seen.back(), 15);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i] - seen[i - 1], 2) << i;
  engine->StepSeconds(GameController::BlockDestroyDuration() + 0.1);
  EXPECT_EQ(Score(), 1 + 15 * ScoreController::Instance()->scorePerBlockDestroy);
  for (BlockChild* cell : FindObjectsOfType<BlockChild>()) {
    EXPECT_NE(cell->gameObject()->GetComponentInParent<BlockParent>(), nullptr)
        << "only the waiting pieces' cells are left";
  }
}

TEST_F(BlockPuzzleTest, ChunksOfEightStartSideBySideOnTheTimer) {
  // Rows 3 and 4 full but for (3, 0) and (4, 0): a vertical 1x2 completes both, 16 cells.
  std::vector<std::pair<int, int>> cells;
  // Columns 1 to 7 of both rows make 14 cells, and the dropped piece brings the other two.
  for (int c = 1; c < 8; ++c) cells.insert(cells.end(), {{3, c}, {4, c}});
  Fill(cells);
  Deal({"line2v", "square3", "square3"});
  DragTo(0, 3, 0);
  // Frame in which each cleared cell starts its fade.
  std::map<const BlockChild*, int> startFrame;
  for (int frame = 0; frame < 40; ++frame) {
    for (BlockChild* cell : FindObjectsOfType<BlockChild>()) {
      // emplace ignores a key it already holds, so each cell keeps the first frame in which it was
      // seen fading.
      if (cell->IsDestroying()) startFrame.emplace(cell, frame);
    }
    engine->Step();
  }
  EXPECT_EQ(EarnedCells(), 16);
  ASSERT_EQ(startFrame.size(), 16u);
  std::map<int, int> startsPerFrame;
  for (auto [cell, frame] : startFrame) ++startsPerFrame[frame];
  ASSERT_EQ(startsPerFrame.size(), 8u) << "two chunks of eight, side by side";
  int previous = -1;
  // The map iterates in ascending frame order, so each difference is the gap between neighbouring
  // starts; -1 skips the check for the first.
  for (auto [frame, count] : startsPerFrame) {
    EXPECT_EQ(count, 2) << "frame " << frame;
    if (previous >= 0) EXPECT_EQ(frame - previous, 3) << "0.05 s at 60 frames a second";
    previous = frame;
  }
}

// The game-over check must run after a landing that clears nothing as well. The two singles left
// still have room, so it reports no lack of moves, and the score is one point per landed cell.
TEST_F(BlockPuzzleTest, DropWithoutFullLineDestroysNothingAndStillChecksForMoves) {
  Deal({"square2", "single", "single"});
  DragTo(0, 0, 0);
  engine->StepSeconds(0.3);
  EXPECT_EQ(Occupied(), 4);
  EXPECT_EQ(EarnedCells(), 0);
  EXPECT_EQ(Seen::checked, 1);
  EXPECT_EQ(Seen::outOfMove, 0);
  EXPECT_EQ(Score(), 4);
}

TEST_F(BlockPuzzleTest, RefreshEmptiesTheBoardWithoutPaying) {
  Fill({{0, 0}, {4, 4}, {7, 7}});
  board()->RefreshBoard();
  EXPECT_EQ(Occupied(), 0);
  // Clears pay only when a fade ends, so the score is read after a full fade time; a late payment
  // would show up here.
  engine->StepSeconds(GameController::BlockDestroyDuration() + 0.1);
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(EarnedCells(), 0);
}

}  // namespace
}  // namespace blockpuzzle_test
