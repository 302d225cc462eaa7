// The coin wallet: stored balance, change events, purchases, bonus coins with the reward
// popup, the double-coin countdown, and the balance label.

#include <climits>
#include <string>
#include <vector>

#include "economy/change_money_amount_effect.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/popup_reward.h"
#include "economy/text_money.h"
#include "economy_fixture.h"
#include "games/blockpuzzle/on_double_coin_time_counting.h"
#include "games/physics/on_money_change.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

struct Changes {
  std::vector<std::string> seen;
  void OnMoney(const OnMoneyChange& e) { seen.push_back("money " + std::to_string(e.amount)); }
  void OnPhysics(const GameBrainPhysics::BrainPhysics_OnMoneyChange& e) {
    seen.push_back("physics " + std::to_string(e.changeAmount));
  }
  std::vector<int> ticks;
  void OnTick(const SGameBlockPuzzle::OnDoubleCoinTimeCounting& e) { ticks.push_back(e.timeLeft); }
};

class WalletTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    EventManager::Instance()->AddListener<OnMoneyChange>(&changes, &Changes::OnMoney);
    EventManager::Instance()->AddListener<GameBrainPhysics::BrainPhysics_OnMoneyChange>(
        &changes, &Changes::OnPhysics);
    EventManager::Instance()->AddListener<SGameBlockPuzzle::OnDoubleCoinTimeCounting>(
        &changes, &Changes::OnTick);
    wallet = MoneyManager::Instance();
  }
  Changes changes;
  MoneyManager* wallet = nullptr;
};

TEST(MoneyFormatTest, GroupsThousandsWithASign) {
  struct Case {
    long long value;
    const char* n0;
    const char* change;
  };
  for (const Case& c : {Case{0, "0", "0"}, Case{999, "999", "+999"}, Case{1000, "1,000", "+1,000"},
                        Case{12345, "12,345", "+12,345"}, Case{-1234, "-1,234", "-1,234"},
                        Case{INT_MIN, "-2,147,483,648", "-2,147,483,648"},
                        Case{1234567, "1,234,567", "+1,234,567"}}) {
    EXPECT_EQ(MoneyFormat::N0(c.value), c.n0) << c.value;
    EXPECT_EQ(MoneyFormat::Change(c.value), c.change) << c.value;
  }
}

TEST_F(WalletTest, ChangesAreStoredClampedAndAnnouncedWithTheRequestedAmount) {
  EXPECT_EQ(wallet->GetMoney(), 0);  // fresh install
  wallet->AddMoney(100);
  wallet->AddMoney(-500);
  EXPECT_EQ(wallet->GetMoney(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MONEY_KEY", -1), 0);
  wallet->AddMoney(0);
  EXPECT_EQ(changes.seen, (std::vector<std::string>{"money 100", "physics 100", "money -500",
                                                    "physics -500", "money 0", "physics 0"}));
  // a sum beyond the int range keeps the largest balance rather than wrapping negative
  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, INT_MAX - 10);
  wallet->AddMoney(100);
  EXPECT_EQ(wallet->GetMoney(), INT_MAX);
}

TEST_F(WalletTest, PurchasesSpendOnlyWhatTheBalanceCovers) {
  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, 300);
  std::vector<bool> results;
  wallet->UseMoneyToBuy(301, [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(wallet->GetMoney(), 300);
  EXPECT_TRUE(changes.seen.empty());  // a refused purchase changes nothing
  wallet->UseMoneyToBuy(300, [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(wallet->GetMoney(), 0);

  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, 50);
  wallet->UseMoneyToBuy(20);  // no callback: still spends
  EXPECT_EQ(wallet->GetMoney(), 30);
  EXPECT_TRUE(wallet->IsEnoughMoneyToBuy(30));
  EXPECT_FALSE(wallet->IsEnoughMoneyToBuy(31));

  // a negative price neither pays the player nor, at the lowest int, wraps into a spend
  results.clear();
  for (int cost : {-100, INT_MIN}) {
    wallet->UseMoneyToBuy(cost, [&](bool ok) { results.push_back(ok); });
  }
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_EQ(wallet->GetMoney(), 30);
}

TEST_F(WalletTest, BonusCoinShowsTheCongratulationOnlyWhenThePopupExists) {
  int claimed = 0;
  wallet->BonusCoin(250, true, [&] { ++claimed; });
  EXPECT_EQ(wallet->GetMoney(), 250);
  EXPECT_EQ(PopupReward::Instance(), nullptr);  // no popup made: nothing opens, nothing waits

  PopupReward::Prepare();
  ASSERT_NE(PopupReward::Instance(), nullptr);
  EXPECT_FALSE(PopupReward::Instance()->IsViewVisible());
  wallet->BonusCoin(100, false, [&] { ++claimed; });
  EXPECT_FALSE(PopupReward::Instance()->IsViewVisible());

  wallet->BonusCoin(1500, true, [&] { ++claimed; });
  engine->Step();
  PopupReward* popup = PopupReward::Instance();
  ASSERT_TRUE(popup->IsViewVisible());
  EXPECT_EQ(popup->textItem->text, "+1500 coin");
  EXPECT_TRUE(popup->iconCoin->gameObject()->activeSelf());
  EXPECT_FALSE(popup->iconItem->gameObject()->activeSelf());
  EXPECT_EQ(wallet->GetMoney(), 1850);
  Press(popup->buttonClaim.get());
  Press(popup->buttonClaim.get());  // a second press during the hide transition pays nothing
  EXPECT_EQ(claimed, 1);
  engine->StepSeconds(0.5);
  EXPECT_FALSE(PopupReward::Instance()->IsViewVisible());
}

// The first tick runs as the countdown starts: a listener stopping it there stops it, and a
// later start runs one countdown, not two.
TEST_F(WalletTest, AStopOnTheFirstTickStopsTheDoubleCoinCountdown) {
  struct Stopper {
    MoneyManager* wallet;
    void OnTick(const SGameBlockPuzzle::OnDoubleCoinTimeCounting&) {
      EventManager::Instance()->RemoveListener(this, &Stopper::OnTick);
      wallet->StopDoubleCoin();
    }
  } stopper{wallet};
  EventManager::Instance()->AddListener(&stopper, &Stopper::OnTick);
  wallet->EnableDoubleCoin(10);
  EXPECT_FALSE(wallet->IsDoubleCoinRunning());
  engine->StepSeconds(2.5);
  EXPECT_EQ(changes.ticks, std::vector<int>{9});
  changes.ticks.clear();
  wallet->EnableDoubleCoin(3);
  engine->StepSeconds(3.5);
  EXPECT_EQ(changes.ticks, (std::vector<int>{2, 1, 0}));
}

TEST_F(WalletTest, DoubleCoinCountsDownOnRealTimeAndAddsToWhatIsLeft) {
  wallet->EnableDoubleCoin(0);  // idle with nothing left: ends at once
  EXPECT_TRUE(changes.ticks.empty());
  EXPECT_FALSE(wallet->IsDoubleCoinRunning());

  Time::SetTimeScale(0);  // the countdown runs on while the game is paused
  wallet->EnableDoubleCoin(10);
  EXPECT_EQ(changes.ticks, std::vector<int>{9});
  engine->StepSeconds(4.5);
  EXPECT_EQ(changes.ticks, (std::vector<int>{9, 8, 7, 6, 5}));
  wallet->EnableDoubleCoin(3);
  EXPECT_EQ(changes.ticks.back(), 7);  // 5 left + 3, one taken at once
  engine->StepSeconds(7.5);
  EXPECT_EQ(changes.ticks.back(), 0);
  EXPECT_TRUE(wallet->IsDoubleCoinRunning());  // the period ends a second after the 0
  engine->StepSeconds(1.2);
  EXPECT_FALSE(wallet->IsDoubleCoinRunning());
  EXPECT_EQ(wallet->DoubleCoinTimeLeft, 0);

  changes.ticks.clear();
  wallet->EnableDoubleCoin(120);
  engine->StepSeconds(2.5);
  wallet->StopDoubleCoin();
  EXPECT_EQ(wallet->DoubleCoinTimeLeft, 0);
  engine->StepSeconds(3);
  EXPECT_EQ(changes.ticks, (std::vector<int>{119, 118, 117}));  // no tick after the stop
  wallet->EnableDoubleCoin(5);
  EXPECT_EQ(changes.ticks.back(), 4);  // starts from the new duration
  Time::SetTimeScale(1);
}

TEST_F(WalletTest, BalanceLabelShowsN0AndAPopUpForEachChange) {
  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, 12345);
  auto screen = UiStyle::NewCanvas("Screen");
  TextMoney* money = EconomyViews::AddBalance(screen.get(), {0, 0});
  SceneManager::GetActiveScene().Add(std::move(screen));
  Label* label = money->textMesh.get();
  EXPECT_EQ(label->text, "12,345");

  wallet->AddMoney(250);
  EXPECT_EQ(label->text, "12,595");
  wallet->AddMoney(-1000);
  wallet->AddMoney(0);
  std::vector<std::string> shown;
  for (auto* effect :
       money->textEffectPosition->GetComponentsInChildren<ChangeMoneyAmountEffect>()) {
    shown.push_back(effect->text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"+250", "-1,000", "0"}));
  engine->StepSeconds(2.2);
  EXPECT_TRUE(money->textEffectPosition->children().empty());  // each lives liveDuration

  // a change made while the label is hidden shows when it is visible again
  label->gameObject()->SetActive(false);
  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, 7);
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->text, "7");
}

}  // namespace
