// Pieces dragged from their holders through the real input path: the landing preview, drops
// accepted or refused, the return to the holder, grey pieces, and the dealing of sets.

#include <set>

#include "block_puzzle_fixture.h"

namespace blockpuzzle_test {
namespace {

TEST_F(BlockPuzzleTest, PreviewFollowsThePieceAndHidesOverAnOccupiedNode) {
  Fill({{2, 5}});
  Deal({"line2h", "single", "single"});
  PickUpAndMove(0, 2, 2);
  EXPECT_TRUE(holder(0)->IsDragging());
  EXPECT_TRUE(node(2, 2)->face->activeSelf());
  EXPECT_TRUE(node(2, 3)->face->activeSelf());
  EXPECT_FALSE(node(2, 4)->face->activeSelf());
  // One cell onto the occupied (2, 5): the whole preview goes.
  Input::QueuePointerMove(Screen(PointerFor(2, 4)));
  engine->Step();
  for (int c = 0; c < 8; ++c) EXPECT_FALSE(node(2, c)->face->activeSelf()) << c;
  Release(2, 4);
}

TEST_F(BlockPuzzleTest, RefusedDropsSendTheWholePieceBackAndPayNothing) {
  struct Case {
    const char* what;
    int row, column;  // where offset (0, 0) of the 1x2 is released
  };
  const Case cases[] = {
      {"one cell over an occupied node", 4, 3},
      {"second cell past the last column", 1, 7},
      {"first cell left of column 0", 1, -1},
      {"above the top row", -1, 2},
  };
  Fill({{4, 4}});
  for (const Case& c : cases) {
    Deal({"line2h", "single", "single"});
    BlockParent* p = piece(0);
    const Vec2 home = p->OriginPosition;
    DragTo(0, c.row, c.column);
    EXPECT_FALSE(p->IsDropSuccess) << c.what;
    engine->StepSeconds(BlockParent::kBackDuration + 0.05);
    ASSERT_EQ(piece(0), p) << c.what;
    EXPECT_NEAR(p->transform().position().x, home.x, 1e-4f) << c.what;
    EXPECT_NEAR(p->transform().position().y, home.y, 1e-4f) << c.what;
    EXPECT_NEAR(p->transform().localScale().x, spawner()->blockShowScaleValue, 1e-4f) << c.what;
    EXPECT_EQ(Occupied(), 1) << c.what;
    EXPECT_EQ(Score(), 0) << c.what;
    EXPECT_EQ(spawner()->BlockParents.size(), 3u) << c.what;
    EXPECT_EQ(Seen::checked, 0) << c.what;
  }

  // Play stops while the piece is held: the release over empty nodes places nothing and
  // the piece goes home instead of hanging over the board.
  Deal({"line2h", "single", "single"});
  BlockParent* held = piece(0);
  PickUpAndMove(0, 1, 1);
  controller()->PauseGame();
  Release(1, 1);
  engine->StepSeconds(BlockParent::kBackDuration + 0.05);
  EXPECT_FALSE(held->IsDropSuccess);
  EXPECT_NEAR(held->transform().position().y, held->OriginPosition.y, 1e-4f);
  EXPECT_EQ(Occupied(), 1);
}

TEST_F(BlockPuzzleTest, AcceptedDropLandsEveryCellOnItsNodeAndPaysPerCell) {
  Deal({"corner_b", "single", "single"});
  BlockParent* p = piece(0);
  DragTo(0, 6, 6);  // corner with offsets (0, 1), (1, 0), (1, 1): nodes (6, 7), (7, 6), (7, 7)
  EXPECT_TRUE(p->IsDropSuccess);
  EXPECT_EQ(Score(), 0) << "points come as the cells land";
  // Pressing its holder while the cells fly does not pick the landing piece up again.
  Input::QueuePointerDown(Screen(holder(0)->transform().position()));
  engine->Step();
  EXPECT_FALSE(holder(0)->IsDragging());
  Input::QueuePointerUp(Screen(holder(0)->transform().position()));
  engine->Step();
  engine->StepSeconds(BlockChild::DropDuration + 0.05);
  EXPECT_TRUE(node(6, 7)->IsContainChild());
  EXPECT_TRUE(node(7, 6)->IsContainChild());
  EXPECT_TRUE(node(7, 7)->IsContainChild());
  EXPECT_FALSE(node(6, 6)->IsContainChild());
  EXPECT_EQ(Occupied(), 3);
  EXPECT_EQ(Score(), 3);
  const Vec3 landed = node(7, 7)->childContain->transform().position();
  EXPECT_NEAR(landed.x, node(7, 7)->transform().position().x, 1e-4f);
  EXPECT_NEAR(landed.z, 0, 1e-5f);
  EXPECT_EQ(spawner()->BlockParents.size(), 2u);
  EXPECT_EQ(Seen::dropped, 1);
  engine->Step();
  EXPECT_EQ(piece(0), nullptr) << "the emptied piece is destroyed";
  // A second press on the now empty holder does nothing.
  Input::QueuePointerDown(Screen(holder(0)->transform().position()));
  engine->Step();
  EXPECT_FALSE(holder(0)->IsDragging());
}

TEST_F(BlockPuzzleTest, PiecesTurnGreyWhenTheyFitNowhereAndBackWhenAClearMakesRoom) {
  // Free: the top-left pair, and an L of three whose corner (5, 5) takes the single without
  // completing its row or column.
  FillAllBut({{0, 0}, {0, 1}, {5, 5}, {5, 6}, {6, 5}});
  Deal({"line2h", "single", "square2"});
  BlockParent* square = piece(2);
  DragTo(1, 5, 5);
  engine->StepSeconds(0.2);
  EXPECT_FALSE(piece(0)->blockChildComponentGroup[0]->IsLocked) << "the 1x2 still fits";
  for (auto& cell : square->blockChildComponentGroup) EXPECT_TRUE(cell->IsLocked);
  EXPECT_EQ(spawner()->BlockParents.size(), 2u) << "no refill while pieces wait";

  EXPECT_EQ(EarnedCells(), 0);

  // The 1x2 completes row 0 and columns 0 and 1: 22 cells go, and the square fits again.
  DragTo(0, 0, 0);
  engine->StepSeconds(0.2);
  EXPECT_EQ(EarnedCells(), 22);
  for (auto& cell : square->blockChildComponentGroup) EXPECT_FALSE(cell->IsLocked);
  EXPECT_EQ(Seen::outOfMove, 0);
  ASSERT_EQ(spawner()->BlockParents.size(), 1u);

  // The last piece of the set: the out-of-moves test sees none waiting, then a new set.
  DragTo(2, 0, 0);
  engine->StepSeconds(0.2);
  EXPECT_EQ(Seen::outOfMove, 0);
  ASSERT_EQ(spawner()->BlockParents.size(), 3u);
  std::vector<std::string> names;
  for (auto& p : spawner()->BlockParents) names.push_back(p->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2"}));
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(piece(slot), spawner()->BlockParents[slot].get());
}

TEST_F(BlockPuzzleTest, TheFirstPieceOfADealFitsWheneverSomeTemplateDoes) {
  FillAllBut({{7, 0}});  // room for a single only
  spawner()->blockTemplates = {"blockpuzzle/piece/square3", "blockpuzzle/piece/line5h",
                               "blockpuzzle/piece/single"};
  std::set<std::string> others;
  for (int deal = 0; deal < 25; ++deal) {
    spawner()->CreateBlocks();
    ASSERT_EQ(spawner()->BlockParents.size(), 3u);
    EXPECT_EQ(piece(0)->blockChildComponentGroup.size(), 1u) << "deal " << deal;
    others.insert(std::to_string(piece(1)->blockChildComponentGroup.size()));
    others.insert(std::to_string(piece(2)->blockChildComponentGroup.size()));
  }
  EXPECT_GT(others.size(), 1u) << "the other slots are drawn without a test";
}

TEST_F(BlockPuzzleTest, RefillOntoABoardWhereNothingFitsDealsAnywayAndGreysAll) {
  // Two free nodes on every row and column, never three in a row: no 3x3 fits, and a single
  // on (i, i) completes no line.
  std::vector<std::pair<int, int>> free;
  for (int i = 0; i < 8; ++i) free.insert(free.end(), {{i, i}, {i, (i + 1) % 8}});
  FillAllBut(free);
  Deal({"single", "single", "single"});
  spawner()->blockTemplates = {"blockpuzzle/piece/square3"};
  DragTo(0, 0, 0);
  DragTo(1, 2, 2);
  engine->StepSeconds(0.2);
  EXPECT_EQ(spawner()->BlockParents.size(), 1u);
  DragTo(2, 4, 4);
  engine->StepSeconds(0.2);
  EXPECT_EQ(EarnedCells(), 0);
  // The check ran with no piece waiting, so it reported moves left; then the new set came.
  EXPECT_EQ(Seen::checked, 3);
  EXPECT_EQ(Seen::outOfMove, 0);
  ASSERT_EQ(spawner()->BlockParents.size(), 3u);
  EXPECT_TRUE(board()->IsGameOver());
  for (int slot = 0; slot < 3; ++slot) {
    ASSERT_NE(piece(slot), nullptr);
    EXPECT_EQ(piece(slot)->blockChildComponentGroup.size(), 9u);
    for (auto& cell : piece(slot)->blockChildComponentGroup) EXPECT_TRUE(cell->IsLocked) << slot;
  }
  // A grey piece can still be picked up; the board refuses it and it flies back.
  DragTo(0, 1, 3);
  engine->StepSeconds(0.3);
  EXPECT_FALSE(piece(0)->IsDropSuccess);
  EXPECT_NEAR(piece(0)->transform().position().x, piece(0)->OriginPosition.x, 1e-4f);
  EXPECT_EQ(Occupied(), 64 - 16 + 3);
}

TEST_F(BlockPuzzleTest, DropThatLeavesNoFitHandsOverToTheGameFlowAndStopsInput) {
  // Once the single is in (0, 0), (0, 1), (7, 6) and (7, 7) stay free: no room for a square.
  FillAllBut({{0, 0}, {0, 1}, {7, 6}, {7, 7}});
  Deal({"single", "square2", "square3"});
  DragTo(0, 0, 0);
  engine->StepSeconds(0.2);
  EXPECT_EQ(Seen::outOfMove, 1);
  EXPECT_EQ(Seen::checked, 0);
  EXPECT_FALSE(controller()->IsPlaying());
  // Input is gated off now: a press does not pick a piece up.
  Input::QueuePointerDown(Screen(holder(1)->transform().position()));
  engine->Step();
  EXPECT_FALSE(holder(1)->IsDragging());
  Input::QueuePointerUp(Screen(holder(1)->transform().position()));
  engine->Step();
}

}  // namespace
}  // namespace blockpuzzle_test
