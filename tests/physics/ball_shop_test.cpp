// The ball skins: the free ones owned at first, buying with coins and with a video, the
// skin of the first ball and the other skin of "Ball2", and the wheel and gift that hand out
// skins.

#include "games/physics/ball_shop.h"

#include <gtest/gtest.h>

#include "economy/brain_physics_lucky_wheel_item.h"
#include "economy/economy_fixture.h"
#include "economy/gift_defination_brain_physics.h"
#include "economy/money_manager.h"
#include "games/physics/ball_art.h"
#include "games/physics/ball_manager.h"
#include "games/physics/level_behaviours.h"
#include "games/physics/player_pref_manager.h"
#include "games/physics/popup_bonus_money.h"
#include "games/physics/popup_reward.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace GameBrainPhysics {
namespace {

// Runs the shop against a ball manager holding a small catalogue. The reward popup's observer and
// the manager's showCongrat both append to the rewards list, so a test reads the messages in the
// order they came, whichever path raised them.
class BallShopTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The observer is static and captures this fixture, so it must not outlive the test.
    BrainPhysics_PopupReward::observer = [this](SpritePtr, const std::string& text, bool coin) {
      rewards.push_back(text + (coin ? " coin" : ""));
    };
  }
  void TearDown() override {
    BrainPhysics_PopupReward::observer = nullptr;
    EconomyTest::TearDown();
  }
  // The manager with two free skins, one of each other way, as the scene starts it.
  BrainPhysics_BallManager* Start() {
    auto object = GameObject::New("Balls");
    auto* balls = object->AddComponent<BrainPhysics_BallManager>();
    balls->ballSprites = Catalogue();  // before its start-up, which runs on entering the scene
    SceneManager::GetActiveScene().Add(std::move(object));
    // A purchase short of coins shows itself by setting shown on this popup, so it has to exist
    // before a test buys.
    offer = GameObject::Create("offer")->AddComponent<BrainPhysics_PopupBonusMoney>();
    balls->showCongrat = [this](SpritePtr, const std::string& text) { rewards.push_back(text); };
    engine->Step();
    return balls;
  }
  // The order matters: the first free skin becomes the one in use, and the gift walks the skins
  // not owned from front to back. The price of 500 belongs to the skin bought with coins.
  static BallSpriteData Catalogue() {
    auto sprite = BrainPhysics_BallArt::Draw("test", {});
    return {{"A", {sprite, BuyType::None, 0}},
            {"B", {sprite, BuyType::None, 0}},
            {"video", {sprite, BuyType::RewardAds, 0}},
            {"coins", {sprite, BuyType::Money, 500}},
            {"wheel", {sprite, BuyType::LuckySpin, 0}}};
  }

  // Texts of the rewards shown, oldest first; one paid in coins ends in " coin".
  std::vector<std::string> rewards;
  // Null until Start runs, so a test calls Start before it reads the offer.
  BrainPhysics_PopupBonusMoney* offer = nullptr;
};

// The free skins count as owned without being stored, while the skin in use is written at once.
TEST_F(BallShopTest, AFreshInstallOwnsTheFreeSkinsUsesTheFirstAndStoresNoListYet) {
  auto* balls = Start();
  EXPECT_EQ(balls->BallsBoughtData(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(PlayerPrefs::GetString("BALL_CURRENT_USE"), "A");
  EXPECT_EQ(PlayerPrefs::GetString("BALLS_BOUGHT_DATA"), "");
  EXPECT_EQ(BrainPhysics_BallShop::StateOf("A"), BallEntryState::CheckMark);
  EXPECT_EQ(BrainPhysics_BallShop::StateOf("B"), BallEntryState::Choose);
  EXPECT_EQ(BrainPhysics_BallShop::StateOf("video"), BallEntryState::LockVideo);
  EXPECT_EQ(BrainPhysics_BallShop::StateOf("coins"), BallEntryState::LockBuy);
  EXPECT_EQ(BrainPhysics_BallShop::StateOf("wheel"), BallEntryState::LockWheel);
}

// Tries both sides of the price of 500: 499 coins are refused and stay in the balance, one more is
// exactly enough and leaves 0.
TEST_F(BallShopTest, TooFewCoinsOpenTheCoinOfferEnoughBuyAndSelect) {
  auto* balls = Start();
  MoneyManager::Instance()->AddMoney(499);
  BrainPhysics_BallShop::Buy("coins");
  EXPECT_TRUE(offer->shown);
  EXPECT_FALSE(balls->IsBallBought("coins"));
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 499);

  MoneyManager::Instance()->AddMoney(1);
  // Drops the earlier events, so the comparison below holds just those of the successful purchase.
  Analytics::ClearSent();
  BrainPhysics_BallShop::Buy("coins");
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 0);
  EXPECT_EQ(BrainPhysics_BallShop::StateOf("coins"), BallEntryState::CheckMark);
  // A purchase stores the whole owned list, the free skins included.
  EXPECT_EQ(PlayerPrefs::GetString("BALLS_BOUGHT_DATA"), R"(["A","B","coins"])");
  EXPECT_EQ(rewards, std::vector<std::string>{"CLAIM"});
  // The new ball is selected before the purchase is reported, hence ChooseBall ahead of BuyBall.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"ChooseBall", "BuyBall"}));
}

TEST_F(BallShopTest, AVideoBallComesOnlyWithAWatchedVideo) {
  auto* balls = Start();
  VideosEarn(false);
  BrainPhysics_BallShop::WatchVideo("video");
  EXPECT_FALSE(balls->IsBallBought("video"));
  VideosEarn(true);
  BrainPhysics_BallShop::WatchVideo("video");
  EXPECT_TRUE(balls->IsBallChoosed("video"));
  EXPECT_EQ(Sent().back(), "WatchAdGetBall");
}

TEST_F(BallShopTest, WheelAndGiftHandOutSkinsAWonOwnedSkinIsOnlySelected) {
  auto* balls = Start();
  auto* slot = GameObject::Create("slot")->AddComponent<BrainPhysics_LuckyWheelItem>();
  slot->itemType = BrainPhysics_LuckyWheelItem::ItemType::Decorate;
  slot->itemKey = "B";
  slot->ReceiveReward();
  // B was owned from the start, so winning it must not add it a second time.
  EXPECT_EQ(balls->BallsBoughtData().size(), 2u);
  EXPECT_TRUE(balls->IsBallChoosed("B"));
  EXPECT_EQ(rewards.back(), "CLAIM");

  // the gift offers the first skin not owned, then coins once all are owned
  auto* gift = GameObject::Create("gift")->AddComponent<GiftDefination_BrainPhysics>();
  // Each claim has to make its skin owned before the next gift is created, or "video" would be
  // offered again. The way a skin is normally obtained does not matter here: even the wheel's skin
  // is given.
  for (const char* expected : {"video", "coins", "wheel"}) {
    gift->CreateGiftBall();
    EXPECT_EQ(gift->itemKey, expected);
    gift->ClaimGift();
  }
  gift->CreateGiftBall();
  EXPECT_EQ(gift->giftType, BrainPhysics_GiftType::Coin);
  int before = MoneyManager::Instance()->GetMoney();
  gift->ClaimGift();
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), before + gift->coinValue);
  EXPECT_EQ(rewards.back(), "+" + std::to_string(gift->coinValue) + " coin");
}

// The object's name decides the skin: "Ball" wears the one in use, "Ball2" another owned one.
TEST_F(BallShopTest, TheFirstBallWearsTheSkinInUseBall2AnotherOwnedOneOrTheFallback) {
  auto* balls = Start();
  auto ball = [](const char* name) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.4f});
    o->AddComponent<BrainPhysics_Ball>();
    return o;
  };
  // The skin is drawn by a child named "Skin", so the sprite is looked up there and not on the
  // ball.
  auto skinOf = [](GameObject* o) {
    return o->transform().Find("Skin")->gameObject().GetComponent<SpriteRenderer>()->sprite;
  };
  GameObject* first = ball("Ball");
  GameObject* second = ball("Ball2");
  balls->SelectCurrentBall("B");  // repaints the balls in play
  EXPECT_EQ(skinOf(first), balls->GetBallSprite("B")->sprite);
  EXPECT_EQ(skinOf(second), balls->GetBallSprite("A")->sprite);  // the only other owned one

  // a selected key the catalogue lacks: both get the two fallback skins in turn
  PlayerPrefs::SetString("BALL_CURRENT_USE", "gone");
  // With the catalogue empty as well, no owned skin is left for "Ball2" to take.
  balls->ballSprites.clear();
  // Writing the preference directly does not go through SelectCurrentBall, so the repaint is asked
  // for here.
  balls->PaintBalls();
  EXPECT_EQ(skinOf(first), balls->defaultBallSprite[0]);
  EXPECT_EQ(skinOf(second), balls->defaultBallSprite[1]);
}

}  // namespace
}  // namespace GameBrainPhysics
