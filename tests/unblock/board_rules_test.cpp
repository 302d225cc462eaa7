// The sliding rules, played through the real input path: pointer events queued on Input and
// routed by the engine frame to the block views.

#include "games/unblock/block_out_data.h"
#include "games/unblock/blockout.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

TEST(BlockOutDataTest, WalksStopAtTakenCellsAndTheEdges) {
  BlockOutData grid;
  struct Case {
    const char* what;
    int kind, x, y;
    std::vector<std::pair<int, int>> taken;
    // The lowest and highest origin the block can slide to along its own axis: columns for kinds 2
    // and 4, rows for 3 and 5. A free 2-cell block on six columns reaches 4, since 4 + 2 = 6.
    int left, right;
  };
  const Case cases[] = {
      {"2-cell at column 1, all free", 2, 1, 0, {}, 0, 4},
      {"2-cell at column 1, column 0 taken", 2, 1, 0, {{0, 0}}, 1, 4},
      {"3-cell at column 0, all free", 4, 0, 0, {}, 0, 3},
      {"3-cell at column 1, column 5 taken", 4, 1, 2, {{5, 2}}, 0, 2},
      {"vertical 2 at row 2, rows 0 and 5 taken", 3, 3, 2, {{3, 0}, {3, 5}}, 1, 3},
      {"vertical 3 at row 0, all free", 5, 4, 0, {}, 0, 3},
      {"unknown kind", 7, 2, 2, {}, 0, 0},
  };
  for (const Case& c : cases) {
    // Clears the cells taken by the previous case, as all cases share one grid.
    grid.resetBlocks(6, 6);
    for (auto [x, y] : c.taken) grid.blockState[x][y] = 1;
    EXPECT_EQ(grid.getleft(c.kind, c.x, c.y), c.left) << c.what;
    EXPECT_EQ(grid.getright(c.kind, c.x, c.y), c.right) << c.what;
  }
  // Off-board cells are ignored rather than written.
  grid.resetBlocks(6, 6);
  // Kind 4 covers three columns, here 5, 6 and 7; only column 5 is on the board.
  grid.setBlockState(4, 5, 0, 1);
  EXPECT_EQ(grid.blockState[5][0], 1);
}

TEST_F(UnblockTest, BuildsTheBoardCellsForTheLevelAndFitsTheFrame) {
  Play(0);
  BlockOutData* grid = BlockOutData::getInstance();
  ASSERT_EQ(grid->width(), 6);
  // Cells are indexed [column][row] and hold 1 when taken, so a sum equal to the block's length
  // shows that each of its cells is set.
  EXPECT_EQ(grid->blockState[0][3] + grid->blockState[1][3], 2);  // key
  EXPECT_EQ(grid->blockState[3][3] + grid->blockState[3][4], 2);  // vertical 1x2
  EXPECT_EQ(grid->blockState[5][1] + grid->blockState[5][2] + grid->blockState[5][3], 3);
  EXPECT_EQ(grid->blockState[4][3], 0);
  EXPECT_NEAR(Tile(), 4.8f / 6, 1e-4f);
  // Apart from the key's "1", the names match the kind numbers of the grid walks above: 3 and 5
  // are vertical with two and three cells, 4 is horizontal with three.
  EXPECT_EQ(Block(0)->name(), "1");
  EXPECT_EQ(Block(1)->name(), "3");
  EXPECT_EQ(Block(2)->name(), "4");
  EXPECT_EQ(Block(3)->name(), "5");
  EXPECT_EQ(CellOf(3), (Vec2{5, 1}));
  EXPECT_TRUE(manager()->boardX6->activeSelf());
  EXPECT_FALSE(manager()->boardX4->activeSelf());
  EXPECT_EQ(manager()->HintCount(), 3);
}

TEST_F(UnblockTest, DragsStayOnTheAxisAndStopAtBlockersAndEdges) {
  Play(0);
  // The key block slides right until the vertical block at column 3.
  Input::QueuePointerDown(Screen(Block(0)->transform().position() + Vec3{0.5f, 0.5f, 0} * Tile()));
  engine->Step();
  // Read after the press and before any move, so both moves below are measured from the same
  // place. Their upward part of 1.7 and 2 tiles checks that the other axis is ignored.
  const Vec3 start = Block(0)->transform().position();
  Input::QueuePointerMove(Screen(start + Vec3{3.0f, 1.7f, 0} * Tile()));
  engine->Step();
  Input::QueuePointerMove(Screen(start + Vec3{5.0f, 2.0f, 0} * Tile()));
  engine->Step();
  // The key covers columns 0 and 1 and the blocker stands in column 3, so one step right, to
  // columns 1 and 2, is all the room there is.
  EXPECT_NEAR(Block(0)->transform().position().x, start.x + Tile(), 1e-3f);  // held at column 1
  EXPECT_NEAR(Block(0)->transform().position().y, start.y, 1e-5f);           // never off its row
  Input::QueuePointerUp(Screen(start + Vec3{5.0f, 2.0f, 0} * Tile()));
  // Gives the released block time to settle on its cell before the cell is read.
  engine->StepSeconds(0.3);
  EXPECT_EQ(CellOf(0), (Vec2{1, 3}));
  EXPECT_EQ(Seen::moves, 1);

  // The vertical block: far down stops at row 0, far up at row 4 (the top edge).
  Drag(1, {0, -8});
  engine->StepSeconds(0.3);
  EXPECT_EQ(CellOf(1), (Vec2{3, 0}));
  Drag(1, {0.9f, 9});
  engine->StepSeconds(0.3);
  // The block is two cells high, so with its origin in row 4 it fills rows 4 and 5, the top of the
  // six.
  EXPECT_EQ(CellOf(1), (Vec2{3, 4}));
  EXPECT_EQ(Seen::moves, 3);
  EXPECT_EQ(manager()->MoveCount(), 3);
  // The grid follows the views.
  BlockOutData* grid = BlockOutData::getInstance();
  EXPECT_EQ(grid->blockState[3][4] + grid->blockState[3][5], 2);
  // The cell the block started from must be free again, or later drags would stop at a block that
  // is no longer there.
  EXPECT_EQ(grid->blockState[3][3], 0);
  EXPECT_EQ(grid->blockState[1][3] + grid->blockState[2][3], 2);
  EXPECT_EQ(grid->blockState[0][3], 0);
}

TEST_F(UnblockTest, ReleaseSnapsToTheNearestCellAndCountsOnlyWholeCellMoves) {
  Play(0);
  // 1.4 tiles from column 0 is nearest to column 1. The second drag goes from 1 to 1.4, snaps back
  // to 1 and so adds no move.
  Drag(2, {1.4f, 0});  // the 3x1 block on row 0
  engine->StepSeconds(0.3);
  EXPECT_EQ(CellOf(2), (Vec2{1, 0}));
  EXPECT_NEAR(Block(2)->transform().position().x - GameData::getInstance()->startPos.x, Tile(),
              1e-4f);
  EXPECT_EQ(Seen::moves, 1);
  Drag(2, {0.4f, 0});
  engine->StepSeconds(0.3);
  EXPECT_EQ(CellOf(2), (Vec2{1, 0}));
  EXPECT_EQ(Seen::moves, 1);
  EXPECT_EQ(manager()->MoveCount(), 1);
  EXPECT_EQ(play()->textMoveCount->text, "1");
}

TEST_F(UnblockTest, KeyBlockAtTheExitCountsTwoMovesAndEndsTheLevelASecondLater) {
  Play(1);
  Drag(0, {2, 0});
  EXPECT_EQ(Seen::moves, 2);  // the drag, then the exit
  // The key is locked as soon as it reaches the exit, so it cannot be dragged away while the
  // ending is pending.
  EXPECT_FALSE(Block(0)->GetComponent<BlockOnMouseDrag>()->canMove);
  engine->StepSeconds(0.9);
  EXPECT_EQ(Seen::endings, 0);
  engine->StepSeconds(0.2);
  ASSERT_EQ(Seen::endings, 1);
  EXPECT_EQ(Seen::lastEnding.currentLevelIndex, 1);
  EXPECT_EQ(Seen::lastEnding.move, 2);
  EXPECT_EQ(Seen::lastEnding.hintCount, 1);
  EXPECT_FALSE(manager()->IsPlaying());
  EXPECT_EQ(progress()->GetLevelData(1).recordMove, 2);
  // Finishing level 1 stores its move count as the record and opens the level after it.
  EXPECT_TRUE(progress()->IsLevelUnlocked(2));
  EXPECT_TRUE(IsOpen(end()));
}

TEST_F(UnblockTest, AnotherBlockAtTheExitCellEndsNothing) {
  Play(2);
  Drag(1, {2, 0});
  // Twice the delay a key block at the exit would need, so an ending that was merely late would
  // still show up here.
  engine->StepSeconds(2);
  EXPECT_EQ(CellOf(1), (Vec2{4, 3}));
  EXPECT_EQ(Seen::moves, 1);
  EXPECT_EQ(Seen::endings, 0);
  EXPECT_TRUE(manager()->IsPlaying());
}

TEST_F(UnblockTest, BlocksCannotBeDraggedUntilTheyHaveLanded) {
  // Calls StartGame itself so that the test can stop in the middle of the drop.
  manager()->StartGame(0);
  engine->StepSeconds(0.6);  // the third block is half way down (it drops from 0.5 s)
  GameObject* falling = Block(2);
  const float x = falling->transform().position().x;
  Drag(2, {2, 0});
  EXPECT_EQ(Seen::moves, 0);
  EXPECT_FLOAT_EQ(falling->transform().position().x, x);
  // The grid is filled while the blocks are still falling, so a refused drag must leave these
  // cells taken.
  EXPECT_EQ(BlockOutData::getInstance()->blockState[0][0], 1);  // its cells were not freed
  EXPECT_FALSE(Block(3)->GetComponent<BlockOnMouseDrag>()->canMove);
  // A restart during the drop starts the drop again from the top.
  manager()->Restart();
  EXPECT_EQ(Seen::restarts, 1);
  engine->StepSeconds(0.6);
  EXPECT_FALSE(Block(3)->GetComponent<BlockOnMouseDrag>()->canMove);
  // 1.6 s after the restart the last block has landed and can be dragged.
  engine->StepSeconds(1.0);
  EXPECT_TRUE(Block(3)->GetComponent<BlockOnMouseDrag>()->canMove);
  EXPECT_EQ(CellOf(2), (Vec2{0, 0}));
  Drag(2, {2, 0});
  EXPECT_EQ(Seen::moves, 1);
}

TEST_F(UnblockTest, RestartRebuildsTheLevelWithTheCounterBackAtZero) {
  Play(0);
  Drag(2, {1, 0});
  engine->StepSeconds(0.3);
  ASSERT_EQ(manager()->MoveCount(), 1);
  manager()->Restart();
  EXPECT_EQ(Seen::restarts, 1);
  EXPECT_EQ(manager()->MoveCount(), 0);
  EXPECT_EQ(play()->textMoveCount->text, "0");
  engine->StepSeconds(1.8);
  EXPECT_EQ(CellOf(2), (Vec2{0, 0}));
  // The drag had moved the block to columns 1 to 3. Rebuilt, it covers 0 to 2, so column 2 is
  // taken and column 3 must have been cleared.
  EXPECT_EQ(BlockOutData::getInstance()->blockState[2][0], 1);
  EXPECT_EQ(BlockOutData::getInstance()->blockState[3][0], 0);
}

TEST_F(UnblockTest, ExitContactEndsTheLevelOnlyWhileNoHintReplayShows) {
  Play(1);
  GameObject* key = Block(0);
  const Vec3 exitCell = GameData::getInstance()->startPos + Vec3{4, 3, 0} * Tile();
  UnBlock_HintManager::Instance()->IsHintShowing = true;
  // Moves the view without any pointer event, so what is tested is the key's contact with the exit
  // and not the end of a drag.
  Tweens::Move(key, exitCell, 0.25f);  // as the hint replay moves views
  // Covers the 0.25 s slide and the one second delay with time to spare, so no ending can still be
  // on its way.
  engine->StepSeconds(2);
  EXPECT_EQ(Seen::endings, 0);
  EXPECT_TRUE(manager()->IsPlaying());

  manager()->Restart();
  engine->StepSeconds(1);
  // Cleared only after the restart has put the key back, away from the exit.
  UnBlock_HintManager::Instance()->IsHintShowing = false;
  Tweens::Move(Block(0), exitCell, 0.25f);  // as the auto-play moves it
  engine->StepSeconds(0.4);
  // Play stops at the contact, within the 0.4 s, while the ending itself is reported a second
  // later.
  EXPECT_FALSE(manager()->IsPlaying());
  engine->StepSeconds(1);
  EXPECT_EQ(Seen::endings, 1);
  // A dragged key counts two moves; here the slide was no drag, so one is left.
  EXPECT_EQ(Seen::moves, 1);  // the exit itself
}

}  // namespace
}  // namespace unblock_test
