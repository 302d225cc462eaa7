// The level list: stars and locks of its cells, the unlock popup, and the scroll position it
// comes back to.

#include "economy/reward_ads.h"
#include "games/unblock/item_ui_level_list.h"
#include "games/unblock/menu_choose_level.h"
#include "games/unblock/popup_unlock_level.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_list.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

// Drives the level list as a player does: progress is stored first, the list is shown, the engine
// runs on so that rows appear and animations pass, and then cells are read or tapped. Cell turns a
// level number into a row of the scroll list and a place in that row; with four cells to a row,
// level 5 is cell 1 of row 1. It gives null if the list has no row object for that index, so a
// level far down must be scrolled to first. The reward handler is set through a static call and
// would outlast a test, which is why TearDown clears it.
class LevelListTest : public UnblockTest {
 protected:
  void TearDown() override {
    RewardAds::SetRewardHandler(nullptr);
    UnblockTest::TearDown();
  }
  UnBlock_MenuChooseLevel* list() { return UnBlock_MenuChooseLevel::Instance(); }
  ScrollList* scroll() { return list()->infinityScrollView.get(); }
  UnBlock_ItemUILevel* Cell(int level) {
    const int perRow = list()->cellsPerRow;
    GameObject* row = scroll()->RowForIndex(level / perRow);
    if (!row) return nullptr;
    return row->GetComponent<UnBlock_ItemUILevelList>()->itemUILevels[level % perRow].get();
  }
  static int StarsShown(UnBlock_ItemUILevel* cell) {
    int shown = 0;
    for (auto& star : cell->stars) shown += star->activeSelf() ? 1 : 0;
    return shown;
  }
  // Taps the cell's button.
  void Tap(UnBlock_ItemUILevel* cell) {
    cell->gameObject()->GetComponentInChildren<Button>()->Click();
    engine->StepSeconds(0.4);
  }
};

TEST_F(LevelListTest, CellsShowStarsAndLocksAndALockedLevelOpensForAVideo) {
  // Two stars with a record of 5 moves; the star count is what the cell must show.
  progress()->SaveLevel(0, LevelData{2, 5});
  UnBlock_MenuChooseLevel::Show();
  engine->StepSeconds(1.2);
  ASSERT_EQ(list()->levelItemModels.size(), 6u);
  ASSERT_NE(Cell(5), nullptr);
  EXPECT_EQ(Cell(0)->labelLevelNumber->text, "1");
  EXPECT_EQ(StarsShown(Cell(0)), 2);
  EXPECT_FALSE(Cell(0)->lockStatusButton->activeSelf());
  EXPECT_TRUE(Cell(3)->lockStatusButton->activeSelf());
  // the second row has two levels and two hidden cells
  EXPECT_FALSE(scroll()
                   ->RowForIndex(1)
                   ->GetComponent<UnBlock_ItemUILevelList>()
                   ->itemUILevels[2]
                   ->gameObject()
                   ->activeSelf());

  // Cancelling leaves the level locked; no video leaves the popup open and the level locked.
  Tap(Cell(3));
  ASSERT_TRUE(IsOpen(UnBlock_PopupUnlockLevel::Instance()));
  UnBlock_PopupUnlockLevel::Instance()->buttonCancel->Click();
  engine->StepSeconds(0.4);
  EXPECT_FALSE(IsOpen(UnBlock_PopupUnlockLevel::Instance()));
  Tap(Cell(3));
  // No reward handler is set yet, so this click earns nothing. The popup that stays open is the
  // one clicked again once a handler exists.
  UnBlock_PopupUnlockLevel::Instance()->buttonUnlock->Click();
  EXPECT_TRUE(IsOpen(UnBlock_PopupUnlockLevel::Instance()));
  EXPECT_FALSE(progress()->IsLevelUnlocked(3));

  // Stands in for a video watched to the end: it pays the reward at once and reports success.
  RewardAds::SetRewardHandler([](std::function<void()> reward) {
    reward();
    return true;
  });
  UnBlock_PopupUnlockLevel::Instance()->buttonUnlock->Click();
  engine->StepSeconds(0.4);
  EXPECT_TRUE(progress()->IsLevelUnlocked(3));
  // The reward does more than unlock: it starts the level and replaces the list with the play
  // screen.
  EXPECT_EQ(manager()->CurrentLevelIndex(), 3);
  EXPECT_TRUE(IsOpen(play()));
  EXPECT_FALSE(IsOpen(list()));
}

TEST_F(LevelListTest, LockedCellsKeepTheirNumbersAndTheNextLevelIsRingedWithTheProgress) {
  progress()->SaveLevel(0, {3, 5});
  progress()->SaveLevel(1, {1, 9});
  // Unlocked but not solved: level 2 loses its lock and gets the marker, yet does not count in "2
  // / 6 solved".
  progress()->UnlockLevel(2);
  UnBlock_MenuChooseLevel::Show();
  engine->StepSeconds(0.4);
  EXPECT_EQ(list()->labelProgress->text, "2 / 6 solved");
  for (int level = 0; level < 6; ++level) {
    SCOPED_TRACE(level);
    UnBlock_ItemUILevel* cell = Cell(level);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lockStatusButton->activeSelf(), level > 2);
    EXPECT_EQ(cell->labelLevelNumber->text, std::to_string(level + 1));
    EXPECT_TRUE(cell->labelLevelNumber->gameObject()->activeInHierarchy());
    EXPECT_EQ(cell->nextMarker->activeSelf(), level == 2);
  }
  EXPECT_EQ(UnBlock_MenuChooseLevel::FirstUnsolvedLevel(), 2);
}

TEST_F(LevelListTest, TheListMovesDownToTheNextLevelToPlay) {
  // Eighty copies of one line are enough, since only the number of levels matters here; at four to
  // a row they make 20 rows.
  WriteCatalogue(std::vector<std::string>(80, Levels()[3]));
  manager()->LoadCatalogue();
  // Levels 0 to 59 are solved, so the next one is 60, in row 60 / 4 = 15, which the list must
  // scroll to.
  for (int level = 0; level < 60; ++level) progress()->SaveLevel(level, {3, 5});
  progress()->UnlockLevel(60);
  UnBlock_MenuChooseLevel::Show();
  engine->StepSeconds(1.2);
  EXPECT_EQ(list()->labelProgress->text, "60 / 80 solved");
  ASSERT_NE(Cell(60), nullptr);  // its row is in view
  EXPECT_TRUE(Cell(60)->nextMarker->activeSelf());
}

TEST_F(LevelListTest, ReopeningTheListReturnsToWhereALevelWasLastChosen) {
  WriteCatalogue(std::vector<std::string>(80, Levels()[3]));
  manager()->LoadCatalogue();
  // Every level is unlocked so that the tap on level 20 starts it instead of opening the unlock
  // popup.
  for (int level = 0; level < 80; ++level) progress()->UnlockLevel(level);
  UnBlock_MenuChooseLevel::Show();
  engine->StepSeconds(0.2);
  // The offset of 900 set next must lie within the scroll range, or the saved value could not be
  // expected to equal it.
  ASSERT_GT(scroll()->MaxOffset(), 1000.f);
  scroll()->SetScrollOffset(900);
  engine->Step();
  UnBlock_ItemUILevel* cell = Cell(20);
  ASSERT_NE(cell, nullptr);
  Tap(cell);
  EXPECT_EQ(manager()->CurrentLevelIndex(), 20);
  // The tap that starts a level also stores the list's offset, which the next Show reads back.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("KeySaveLastScroll"), 900.f);

  UnBlock_MenuChooseLevel::Show();
  // The way back is animated, so it is sampled twice: after 0.5 seconds it must lie between 0 and
  // 900, and after 1.1 seconds in all it must have arrived.
  engine->StepSeconds(0.5);
  EXPECT_GT(scroll()->scrollOffset(), 0.f);
  EXPECT_LT(scroll()->scrollOffset(), 900.f);  // on its way
  engine->StepSeconds(0.6);
  EXPECT_NEAR(scroll()->scrollOffset(), 900.f, 0.5f);
}

}  // namespace
}  // namespace unblock_test
