// The coins of a completed level and the physics game's three coin offers.

#include <gtest/gtest.h>

#include "app/scenes/physics/physics_screens.h"
#include "economy/economy_fixture.h"
#include "economy/money_manager.h"
#include "economy/popup_go_to_shop.h"
#include "games/physics/money_manager.h"
#include "games/physics/player_pref_manager.h"
#include "games/physics/popup_bonus_money.h"
#include "games/physics/popup_free_double_coin.h"
#include "games/physics/popup_guide_shop.h"
#include "games/physics/popup_reward.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace GameBrainPhysics {
namespace {

// Gives each test the same start for the offers' static state. A test moves the offer's clock
// through now, ends levels with Finish and reads the balance with Money.
class CoinsOffersTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The counter is static and would carry over from an earlier test: left at 1, the offers would
    // come at starts 2, 5 and 8 instead of 3, 6 and 9.
    BrainPhysics_PopupFreeDoubleCoinController::playedTimes = 0;
    BrainPhysics_PopupBonusMoneyReward::nextBonusTimeStamp = 0;
    BrainPhysics_PopupBonusMoneyReward::clock = [this] { return now; };
    BrainPhysics_PopupReward::observer = [this](SpritePtr, const std::string& text, bool coin) {
      rewards.push_back(text + (coin ? " coin" : ""));
    };
    // Finish pays only through the event, so the coin manager has to be listening before a test
    // triggers it.
    BrainPhysics_MoneyManager::Instance()->ListenToLevels();
  }
  void TearDown() override {
    // The observer and the clock both capture this fixture, so they are cleared before it goes
    // away.
    BrainPhysics_PopupReward::observer = nullptr;
    BrainPhysics_PopupBonusMoneyReward::clock = nullptr;
    EconomyTest::TearDown();
  }
  // The balance lives in the shared MoneyManager; BrainPhysics_MoneyManager works out a level's
  // coins and keeps the latest amount in MoneyBonusLevel.
  int Money() const { return MoneyManager::Instance()->GetMoney(); }
  // Raises the event of a finished level, which pays at once and opens no end screen.
  void Finish(int stars, bool first3Stars) {
    BrainPhysics_OnFinishLevel e;
    e.totalStars = stars;
    e.IsFirstTimeGet3Stars = first3Stars;
    EventManager::Instance()->TriggerEvent(e);
  }

  // In seconds; it stands still unless a test changes it.
  int now = 1000;
  std::vector<std::string> rewards;
};

// Three stars pay 600 the first time but 150 on a repeat, which is less than the 200 for two
// stars.
TEST_F(CoinsOffersTest, EveryCompletionPaysByItsStarsTheFirstThreeStarRunMore) {
  struct Case {
    int stars;
    bool first;
    int coins;
  };
  for (Case c :
       {Case{1, false, 100}, Case{2, false, 200}, Case{3, true, 600}, Case{3, false, 150}}) {
    int before = Money();
    Finish(c.stars, c.first);
    EXPECT_EQ(Money() - before, c.coins) << c.stars << " stars";
    EXPECT_EQ(BrainPhysics_MoneyManager::Instance()->MoneyBonusLevel, c.coins);
  }
  // a factor of 1.5 makes 4.5 stars, which rounds to the even 4
  settings->GameBrainPhysicsSettings.gold_mutilple_first_3stars = 1.5f;
  // The 4 stars pay 100 each. The 600 above fits a factor of 2: 3 stars count as 6. This call
  // works out the amount without paying it.
  EXPECT_EQ(BrainPhysics_MoneyManager::CoinsForLevel(3, true), 400);
}

// The button pays at most once for each finished level: an abandoned video leaves it ready, a paid
// one disables it until the end screen is shown for the next level.
TEST_F(CoinsOffersTest, TheEndScreensX2PaysTheLevelsCoinsOnceMoreForAWatchedVideoOnly) {
  GameObject* screen = physics_scene::AddEndScreen(SceneManager::GetActiveScene());
  auto* menu = screen->GetComponent<physics_scene::MenuEnding>();
  engine->Step();
  Button* x2 = menu->buttonX2.get();
  ASSERT_NE(x2, nullptr);
  auto face = [x2] { return x2->transform().Find("Face")->gameObject().GetComponent<Image>(); };
  Finish(2, false);  // 200 coins for the level
  // Taken after the level's own payment, so later differences show just what the button adds.
  const int paid = Money();
  menu->Show(EventShowFinishLevelUI{});
  EXPECT_EQ(menu->textMoney->text, "200");

  VideosEarn(false);  // closed before its end
  Press(x2);
  EXPECT_EQ(Money(), paid);
  EXPECT_TRUE(x2->interactable);
  EXPECT_EQ(menu->textMoney->text, "200");

  VideosEarn(true);
  Press(x2);
  EXPECT_EQ(Money(), paid + 200);
  EXPECT_EQ(menu->textMoney->text, "400");
  EXPECT_FALSE(x2->interactable);
  EXPECT_EQ(face()->color, UiPalette::textMuted);
  EXPECT_EQ(rewards, (std::vector<std::string>{"+200 coin"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"WatchAdX2CoinGameOver"}));

  Press(x2);  // greyed: no second video, no more coins
  // The two are the abandoned video and the watched one; the third press started none.
  EXPECT_EQ(videos, 2);
  EXPECT_EQ(Money(), paid + 200);

  // the next level's end screen offers it again, for that level's coins
  Finish(3, true);
  menu->Show(EventShowFinishLevelUI{});
  EXPECT_TRUE(x2->interactable);
  EXPECT_EQ(menu->textMoney->text, "600");
  EXPECT_NE(face()->color, UiPalette::textMuted);

  // pressed twice before the first video paid: both videos end, the coins double once
  std::vector<std::function<void()>> pending;
  // Keeps the callbacks instead of calling them, so both presses come before the first reward.
  RewardAds::SetRewardHandler([&pending](std::function<void()> onReward) {
    pending.push_back(std::move(onReward));
    return true;
  });
  Press(x2);
  Press(x2);
  ASSERT_EQ(pending.size(), 2u);
  const int before = Money();
  // The first callback adds 600; the second has to notice that the coins are already doubled, or
  // the balance would rise by 1,200.
  for (auto& reward : pending) reward();
  EXPECT_EQ(Money(), before + 600);
  EXPECT_EQ(menu->textMoney->text, "1,200");
}

TEST_F(CoinsOffersTest, TheDoubleCoinOfferComesEveryThirdStartAndPaysOnceOrTwiceForAVideo) {
  auto* popup = GameObject::Create("offer")->AddComponent<BrainPhysics_PopupFreeDoubleCoin>();
  std::vector<int> offered;
  for (int start = 1; start <= 9; ++start) {
    BrainPhysics_PopupFreeDoubleCoinController::Show();
    if (popup->shown) offered.push_back(start);
    // Nothing closes the popup in this loop; left shown, it would count starts 4 and 5 as offers
    // too.
    popup->shown = false;
  }
  EXPECT_EQ(offered, (std::vector<int>{3, 6, 9}));

  popup->Show();
  EXPECT_EQ(popup->textMoneyBonus, "+3,000");
  // Cancelling still pays the plain 3,000; what the player gives up is the doubling.
  popup->Cancel();
  EXPECT_EQ(Money(), 3000);
  EXPECT_FALSE(popup->shown);
  VideosEarn(false);
  popup->Show();
  popup->Accept();
  EXPECT_EQ(Money(), 3000);  // an abandoned video pays nothing
  VideosEarn(true);
  popup->Show();
  popup->Accept();
  // The 3,000 from cancelling plus 6,000 for the watched video.
  EXPECT_EQ(Money(), 9000);
  EXPECT_EQ(rewards, (std::vector<std::string>{"+3,000 coin", "+6,000 coin"}));
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{"CancelDoubleBonusCoin", "ClickButtonBonusDoubleCoin"}));
}

TEST_F(CoinsOffersTest, TheVideoCoinOfferWaitsThirtySecondsAfterAPayout) {
  auto* popup = GameObject::Create("offer")->AddComponent<BrainPhysics_PopupBonusMoney>();
  BrainPhysics_PopupBonusMoneyReward::ForceShow();
  EXPECT_TRUE(popup->buttonAcceptShown);
  EXPECT_FALSE(popup->textTimeWaitShown);
  VideosEarn(true);
  popup->Accept();
  EXPECT_EQ(Money(), 1500);
  EXPECT_EQ(Sent().back(), "WatchAdGetCoin");

  // The payout at 1000 holds the offer back until 1030, so at 1001 there are 29 seconds left and
  // the first text is "00:29".
  now += 1;
  BrainPhysics_PopupBonusMoneyReward::ForceShow();
  EXPECT_TRUE(popup->textTimeWaitShown);
  EXPECT_FALSE(popup->buttonAcceptShown);
  std::vector<std::string> shown{popup->textTimeWait};
  // The countdown runs on the engine's frames, as now stays at 1001. At 60 frames a second the
  // limit is 31 seconds, longer than the wait, and ends the loop if the countdown never does.
  for (int frame = 0; frame < 60 * 31 && popup->IsCountingDown(); ++frame) {
    engine->Step();
    // Keeps a text only when it changes, so the frames of one second leave one entry.
    if (shown.back() != popup->textTimeWait) shown.push_back(popup->textTimeWait);
  }
  EXPECT_EQ(shown.front(), "00:29");
  EXPECT_EQ(shown.back(), "00:01");
  // From 29 down to 1 without a gap; "00:00" is not shown, since the button takes its place.
  EXPECT_EQ(shown.size(), 29u);
  EXPECT_TRUE(popup->buttonAcceptShown);
  EXPECT_TRUE(popup->handShown);
  EXPECT_FALSE(popup->textTimeWaitShown);
}

// A call that comes too early must not mark the player as guided, or the guide would never appear
// later. Once it has opened, the mark keeps it from coming back.
TEST_F(CoinsOffersTest, TheShopGuideComesOnceAfterEnoughCompletedLevels) {
  int opened = 0;
  PopupGoToShop::openShop = [&] { ++opened; };
  BrainPhysics_PopupGuideShop::Show();
  EXPECT_FALSE(BrainPhysics_PlayerPrefManager::IsGuidedShop());  // no level completed yet
  BrainPhysics_PlayerPrefManager::IncreasePlayTimes();
  BrainPhysics_PlayerPrefManager::IncreasePlayTimes();
  BrainPhysics_PopupGuideShop::Show();
  engine->Step();
  ASSERT_NE(PopupGoToShop::Instance(), nullptr);
  EXPECT_TRUE(PopupGoToShop::Instance()->IsViewVisible());
  EXPECT_TRUE(BrainPhysics_PlayerPrefManager::IsGuidedShop());
  PopupGoToShop::Hide();
  for (int frame = 0; frame < 60; ++frame) engine->Step();  // its closing transition
  // The first popup has to be gone here, otherwise the last check could mistake it for a second
  // one.
  ASSERT_FALSE(PopupGoToShop::Instance() && PopupGoToShop::Instance()->IsViewVisible());
  BrainPhysics_PopupGuideShop::Show();
  engine->Step();
  EXPECT_FALSE(PopupGoToShop::Instance() && PopupGoToShop::Instance()->IsViewVisible());
  // The hook is static and refers to the local counter, so it is cleared before the test returns.
  PopupGoToShop::openShop = nullptr;
}

}  // namespace
}  // namespace GameBrainPhysics
