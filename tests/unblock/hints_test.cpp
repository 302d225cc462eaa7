// Hints: the video is paid once per level, the replay's timing and its locked board, and the
// auto-play that finishes a level through the exit contact.

#include "economy/reward_ads.h"
#include "games/unblock/block_out_data.h"
#include "games/unblock/button_auto_play.h"
#include "games/unblock/popup_replay_hint.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

class HintTest : public UnblockTest {
 protected:
  void SetUp() override {
    UnblockTest::SetUp();
    videos = 0;
    RewardAds::SetRewardHandler([this](std::function<void()> reward) {
      ++videos;
      if (!videoAvailable) return false;
      reward();
      return true;
    });
  }
  void TearDown() override {
    RewardAds::SetRewardHandler(nullptr);
    UnblockTest::TearDown();
  }

  bool ReplayPopupOpen() { return IsOpen(UnBlock_PopupReplayHint::Instance()); }
  UnBlock_HintManager* hints() { return UnBlock_HintManager::Instance(); }

  int videos = 0;
  bool videoAvailable = true;
};

TEST_F(HintTest, AVideoIsPaidOncePerLevel) {
  // No video: no hint, nothing shown.
  videoAvailable = false;
  Play(0);
  play()->buttonHint->Click();
  EXPECT_EQ(videos, 1);
  EXPECT_FALSE(hints()->IsHintShowing);
  EXPECT_FALSE(play()->IsUnlockHint);

  videoAvailable = true;
  play()->buttonHint->Click();
  EXPECT_EQ(videos, 2);
  EXPECT_TRUE(hints()->IsHintShowing);
  EXPECT_FALSE(play()->buttonsIngame->activeSelf());
  EXPECT_TRUE(play()->buttonStopHint->gameObject()->activeSelf());
  // During the replay the board takes no drags.
  engine->StepSeconds(0.5);
  Drag(2, {1, 0});
  EXPECT_EQ(Seen::moves, 0);

  // Stop it, play on, and ask again: the replay comes at once without a video.
  play()->buttonStopHint->Click();
  engine->StepSeconds(0.3);
  ASSERT_TRUE(ReplayPopupOpen());
  EXPECT_FALSE(hints()->IsHintShowing);
  UnBlock_PopupReplayHint::Instance()->buttonStop->Click();
  engine->StepSeconds(0.3);
  EXPECT_TRUE(play()->buttonsIngame->activeSelf());
  EXPECT_EQ(Seen::restarts, 2);  // the hint's restart, then the stop's
  play()->buttonHint->Click();
  EXPECT_EQ(videos, 2);
  EXPECT_TRUE(hints()->IsHintShowing);

  // A finished level makes the next hint cost a video again.
  hints()->StopHint();
  Play(1);
  Drag(0, {2, 0});
  engine->StepSeconds(1.2);
  ASSERT_EQ(Seen::endings, 1);
  end()->buttonNextLevel->Click();
  engine->StepSeconds(1.8);
  play()->buttonHint->Click();
  EXPECT_EQ(videos, 3);
}

TEST_F(HintTest, ASixStepReplayOpensItsPopupAfter5515Milliseconds) {
  std::vector<std::string> levels = Levels();
  levels.push_back(R"({"w":6,"h":6,"b":[{"x":0,"y":3,"w":2,"h":1},{"x":3,"y":3,"w":1,"h":2}],)"
                   R"("e":{"x":6,"y":3},"c":"1,3,1;0,1,3;1,3,4;0,2,3;1,3,3;0,3,3"})");
  WriteCatalogue(levels);
  manager()->LoadCatalogue();
  Play(6);
  ASSERT_EQ(hints()->GetTotalHintMove(), 6);
  hints()->StartShowHint();
  engine->StepSeconds(5.49);
  EXPECT_TRUE(hints()->IsHintShowing);
  EXPECT_FALSE(ReplayPopupOpen());
  // The steps moved views only: the last one put the key at column 3, the grid is untouched.
  EXPECT_EQ(CellOf(0), (Vec2{3, 3}));
  EXPECT_EQ(BlockOutData::getInstance()->blockState[0][3], 1);
  engine->StepSeconds(0.05);
  EXPECT_TRUE(ReplayPopupOpen());
  EXPECT_FALSE(hints()->IsHintShowing);
  EXPECT_EQ(Seen::moves, 0);

  // Replay restarts the level into a new replay.
  UnBlock_PopupReplayHint::Instance()->buttonReplay->Click();
  EXPECT_EQ(Seen::restarts, 1);
  EXPECT_TRUE(hints()->IsHintShowing);
}

// Auto-play solves a level for full stars, so it is offered only once the hint was paid.
TEST_F(HintTest, AutoPlayNeedsThePaidHintAndFinishesTheLevelThroughTheExit) {
  Play(0);  // three steps: two blockers aside, then the key into the exit
  engine->StepSeconds(0.1);
  EXPECT_FALSE(hints()->IsHintShowing);
  auto* autoPlay = play()->buttonsIngame->GetComponentInChildren<UnBlock_ButtonAutoPlay>();
  Button* button = autoPlay->GetComponent<Button>();
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_TRUE(play()->textAutoPlayLocked->gameObject()->activeInHierarchy());
  button->interactable = true;  // even a click that gets through does nothing
  button->Click();
  engine->StepSeconds(2.0);
  EXPECT_EQ(Seen::endings, 0);
  EXPECT_EQ(Seen::moves, 0);

  play()->buttonHint->Click();  // the video pays for the hint and the auto-play
  EXPECT_EQ(videos, 1);
  play()->buttonStopHint->Click();
  engine->StepSeconds(0.3);
  UnBlock_PopupReplayHint::Instance()->buttonStop->Click();
  engine->StepSeconds(2.0);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FALSE(play()->textAutoPlayLocked->gameObject()->activeInHierarchy());
  button->Click();
  engine->StepSeconds(0.8);
  EXPECT_EQ(Seen::endings, 0);
  engine->StepSeconds(1.2);
  ASSERT_EQ(Seen::endings, 1);
  EXPECT_EQ(Seen::lastEnding.currentLevelIndex, 0);
  EXPECT_TRUE(IsOpen(end()));
  EXPECT_TRUE(progress()->IsLevelUnlocked(1));

  // The next level starts locked again.
  end()->buttonNextLevel->Click();
  engine->StepSeconds(1.8);
  EXPECT_FALSE(button->IsInteractable());
}

TEST_F(HintTest, AutoPlayDuringTheEntranceStillFinishesTheLevel) {
  manager()->StartGame(1);  // the key block is still in the air
  engine->Step();
  hints()->DoAutoPlay();
  engine->StepSeconds(2.0);
  EXPECT_EQ(Seen::endings, 1);
}

}  // namespace
}  // namespace unblock_test
