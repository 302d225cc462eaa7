// The game controller through the real input path: set-up, play, out of moves, the rescue,
// the notice, revives by video and by coins, game over and its screen, and the pacing of
// interstitials, the score-goal reward and the rating prompt.

#include "analytics/menu_ask_for_rate.h"
#include "economy/popup_reward.h"
#include "game_flow_fixture.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/popup_free_gift.h"
#include "platform/ui/canvas_group.h"

namespace blockpuzzle_test {
namespace {

TEST_F(GameFlowTest, OutOfMovesWalksThroughRescueNoticeAndRevivesByVideoThenByCoins) {
  // Set-up: paused until Play, no state yet, the pre-game shop open.
  EXPECT_EQ(State(), "none");
  EXPECT_TRUE(controller()->IsPause);
  ASSERT_TRUE(IsOpen<PopupGameReadyShop>());
  Play();
  EXPECT_EQ(State(), "statePlay");
  EXPECT_TRUE(controller()->IsPlaying());

  RunOutOfMoves();
  EXPECT_TRUE(controller()->IsPause);
  ASSERT_TRUE(MenuGamePlay::Instance()->IsPanelRescueActive());
  engine->StepSeconds(GameController::BlockDestroyDuration() + 0.5);  // the clear's fades pay
  const int score = Score();
  EXPECT_EQ(score, 1 + 8 * 2);
  Click(ButtonOf<MenuGamePlay>("CancelRescue"));
  EXPECT_FALSE(MenuGamePlay::Instance()->IsPanelRescueActive());
  EXPECT_TRUE(IsOpen<PopupOutOfMove>());
  EXPECT_TRUE(piece(1)->blockChildComponentGroup[0]->IsLocked) << "the board's game-over look";
  // The notice closes itself after 2 s and hands over to the revive offer.
  engine->StepSeconds(PopupOutOfMove::kShowSeconds + 0.5);
  EXPECT_FALSE(IsOpen<PopupOutOfMove>());
  ASSERT_TRUE(IsOpen<PopupRevive>());
  EXPECT_TRUE(ButtonOf<PopupRevive>("WatchAds")->gameObject()->activeSelf());
  EXPECT_FALSE(ButtonOf<PopupRevive>("BuyRevive")->gameObject()->activeSelf());

  Click(ButtonOf<PopupRevive>("WatchAds"));
  ASSERT_TRUE(StepUntil([] { return PopupRevive::reviveTimes == 1; }));
  engine->StepSeconds(GameController::BlockDestroyDuration() + 0.2);
  EXPECT_EQ(State(), "statePlay");
  EXPECT_TRUE(controller()->IsPlaying());
  EXPECT_EQ(Occupied(), 0) << "the revive empties the board";
  EXPECT_EQ(spawner()->BlockParents.size(), 3u);
  EXPECT_EQ(Score(), score) << "emptying the board pays nothing, the score stays";

  // From the fourth revive on, coins instead of a video, only while the wallet holds them.
  PopupRevive::reviveTimes = 3;
  BlockPuzzle_MoneyManager::AddMoney(7000);
  RunOutOfMoves();
  Click(ButtonOf<MenuGamePlay>("CancelRescue"));
  engine->StepSeconds(PopupOutOfMove::kShowSeconds + 0.5);
  ASSERT_TRUE(IsOpen<PopupRevive>());
  EXPECT_FALSE(ButtonOf<PopupRevive>("WatchAds")->gameObject()->activeSelf());
  const int money = BlockPuzzle_MoneyManager::GetMoney();
  Click(ButtonOf<PopupRevive>("BuyRevive"));
  EXPECT_EQ(PopupRevive::reviveTimes, 4);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), money - 6500);
  EXPECT_EQ(State(), "statePlay");
  engine->StepSeconds(0.5);  // the offer's closing

  // Too few coins for another: no offer, the game ends at once.
  BlockPuzzle_MoneyManager::AddMoney(-BlockPuzzle_MoneyManager::GetMoney());
  const int playTimes = PlayerPrefManager::GetPlayTimes();
  RunOutOfMoves();
  Click(ButtonOf<MenuGamePlay>("CancelRescue"));
  engine->StepSeconds(PopupOutOfMove::kShowSeconds + 0.5);
  EXPECT_FALSE(IsOpen<PopupRevive>());
  EXPECT_EQ(State(), "stateGameOver");
  EXPECT_TRUE(IsOpen<MenuGameOver>());
  EXPECT_EQ(PlayerPrefManager::GetPlayTimes(), playTimes + 1);
}

TEST_F(GameFlowTest, AnItemThatMakesRoomClosesTheRescueAndPlayGoesOn) {
  Play();
  RunOutOfMoves();
  ASSERT_TRUE(MenuGamePlay::Instance()->IsPanelRescueActive());
  // A bomb on a filled corner frees a 2 x 2 block for the waiting square.
  DragItem(ShopItemType::ShopItemBomb, 6, 6, /*inRescue=*/true);
  EXPECT_FALSE(MenuGamePlay::Instance()->IsPanelRescueActive());
  EXPECT_TRUE(controller()->IsPlaying());
  EXPECT_FALSE(IsOpen<PopupOutOfMove>());
}

// A skipped video pays nothing: the countdown runs on and the game ends when it is out.
class SkippedVideoTest : public GameFlowTest {
 protected:
  std::string Network() override { return "Unity"; }
  nlohmann::ordered_json Sandbox() override { return {{"skipAfter", 0.3}}; }
};

TEST_F(SkippedVideoTest, ARewardedAdNotCompletedGrantsNothing) {
  Play();
  RunOutOfMoves();
  Click(ButtonOf<MenuGamePlay>("CancelRescue"));
  engine->StepSeconds(PopupOutOfMove::kShowSeconds + 0.5);
  ASSERT_TRUE(IsOpen<PopupRevive>());
  Click(ButtonOf<PopupRevive>("WatchAds"));
  engine->StepSeconds(2);
  EXPECT_EQ(PopupRevive::reviveTimes, 0);
  EXPECT_TRUE(IsOpen<PopupRevive>()) << "the countdown keeps running";
  // Opened 10 s of real time ago: closed now, and the game is over.
  ASSERT_TRUE(StepUntil([this] { return !IsOpen<PopupRevive>(); }, 10));
  EXPECT_EQ(State(), "stateGameOver");
  EXPECT_EQ(PopupRevive::reviveTimes, 0);
}

TEST_F(GameFlowTest, EveryThirdGameOverRequestsAnInterstitialAndReplaySetsUpANewGame) {
  Play();
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    controller()->OnReviveSuccess(false);
    engine->StepSeconds(1.5);  // an interstitial shows 1 s
    shown.push_back(Count("ShowInterstitialAd"));
    ASSERT_TRUE(IsOpen<MenuGameOver>());
    // The free gift comes over every game-over screen.
    ASSERT_TRUE(IsOpen<BlockPuzzle_PopupFreeGift>());
    Click(ButtonOf<BlockPuzzle_PopupFreeGift>("Cancel"));
    engine->StepSeconds(0.3);
    Click(ButtonOf<MenuGameOver>("Replay"));
    engine->StepSeconds(0.5);
    ASSERT_TRUE(IsOpen<PopupGameReadyShop>()) << "Replay sets a game up and opens the shop";
    EXPECT_TRUE(controller()->IsPause);
    Play();
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1}));
}

TEST_F(GameFlowTest, DoubleCoinsPaysTheGamesCoinsOnceMoreOnlyOncePerGameOver) {
  Play();
  RunOutOfMoves();  // clears column 0: 8 cells, 40 coins
  const int earned = BlockPuzzle_MoneyManager::Instance()->TotalCoinEarnedByDestroyBlock;
  ASSERT_EQ(earned, 40);
  Click(ButtonOf<MenuGamePlay>("CancelRescue"));
  engine->StepSeconds(PopupOutOfMove::kShowSeconds + 0.5);
  Click(ButtonOf<PopupRevive>("Cancel"));
  ASSERT_TRUE(IsOpen<MenuGameOver>());
  // The free gift also opens after every game over; it waits behind.
  const int before = BlockPuzzle_MoneyManager::GetMoney();
  Button* doubleCoin = ButtonOf<MenuGameOver>("DoubleCoin");
  ASSERT_TRUE(doubleCoin->gameObject()->activeSelf());
  MenuGameOver::Instance()->OnClickDoubleCoin();
  ASSERT_TRUE(StepUntil([&] { return BlockPuzzle_MoneyManager::GetMoney() == before + earned; }));
  EXPECT_EQ(MenuGameOver::Instance()->textCoinClaimed->text, "80");
  EXPECT_FALSE(doubleCoin->gameObject()->activeSelf()) << "the offer goes once claimed";
  // A further video (were the button reached) pays nothing more.
  MenuGameOver::Instance()->OnClickDoubleCoin();
  engine->StepSeconds(2);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), before + earned);
}

TEST_F(GameFlowTest, ScoreGoalPaysOncePerThousandPointsAfterTwoSeconds) {
  Play();
  const int before = BlockPuzzle_MoneyManager::GetMoney();
  ScoreController::Instance()->AddScore(999);
  engine->StepSeconds(3);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), before);
  // One change that jumps past the goal fires once and drops the excess.
  ScoreController::Instance()->AddScore(1500);
  engine->StepSeconds(1.9);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), before) << "2 s of real time first";
  engine->StepSeconds(0.2);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), before + 300);
  EXPECT_TRUE(IsOpen<PopupReward>());
  EXPECT_EQ(MenuGamePlay::Instance()->scoreRewardCheckValue, 0);
  EXPECT_EQ(Count("ShowInterstitialAd"), 1);
  // The best score was stored as soon as the running score passed it.
  EXPECT_EQ(PlayerPrefManager::GetBestScore(), 2499);
}

TEST_F(GameFlowTest, RatingPromptOpensOnEveryFifthPlayStartUntilRated) {
  std::vector<int> prompted;
  for (int start = 1; start <= 10; ++start) {
    Play();
    prompted.push_back(IsOpen<MenuAskForRate>() ? 1 : 0);
    if (IsOpen<MenuAskForRate>()) {
      EXPECT_TRUE(controller()->IsPause);
      MenuAskForRate::Instance()->onCancel();  // the cancel action unpauses
      MenuAskForRate::Hide();
      engine->StepSeconds(0.5);
      EXPECT_FALSE(controller()->IsPause);
    }
    controller()->Restart();
    engine->Step();
  }
  EXPECT_EQ(prompted, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  PlayerPrefs::SetInt(PlayerPrefManager::kIsRated, 1);
  for (int start = 0; start < 5; ++start) {
    Play();
    EXPECT_FALSE(IsOpen<MenuAskForRate>());
    controller()->Restart();
    engine->Step();
  }
}

}  // namespace
}  // namespace blockpuzzle_test
