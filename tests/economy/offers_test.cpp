// The shared offers: the pacing rule, the free-coin and shop suggestions, the not-enough-coins
// offer and the free-gift box.

#include <algorithm>
#include <string>
#include <vector>

#include "economy/free_gift_defination.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/offer_pacing.h"
#include "economy/popup_free_coin.h"
#include "economy/popup_free_gift.h"
#include "economy/popup_go_to_shop.h"
#include "economy/popup_not_enough_money.h"
#include "economy/popup_reward.h"
#include "economy_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

TEST(OfferPacingTest, OffersOnEveryNthCall) {
  struct Case {
    int n;
    std::vector<bool> offers;  // calls 1..6
  };
  // For n = 3 the counter reaches 3 and 6 on the third and sixth calls, which are the ones that
  // offer. The sign of n makes no difference, and 0 never offers.
  for (const Case& c : {Case{0, {false, false, false, false, false, false}},
                        Case{1, {true, true, true, true, true, true}},
                        Case{-1, {true, true, true, true, true, true}},
                        Case{3, {false, false, true, false, false, true}},
                        Case{-3, {false, false, true, false, false, true}}}) {
    int counter = 0;
    std::vector<bool> offers;
    for (int call = 0; call < 6; ++call) offers.push_back(OfferPacing::Count(counter, c.n));
    EXPECT_EQ(offers, c.offers) << "n = " << c.n;
    // The counter advances on every call, whether or not it offers, and with n = 0 too.
    EXPECT_EQ(counter, 6);
  }
}

using OffersTest = EconomyTest;

TEST_F(OffersTest, FreeCoinOfferComesEveryThirdLevelAndTheShopSuggestionOnce) {
  // A range with one amount leaves the random draw no choice, so the label can be compared with
  // "+400 coin".
  settings->GameSettings.BonusCoinRange = std::vector<int>{400};
  std::vector<int> freeCoinAt;
  std::vector<int> shopAt;
  int shopOpened = 0;
  // A static hook holding a local by reference; it is cleared at the end of the test so that no
  // later press calls into a dead frame.
  PopupGoToShop::openShop = [&] { ++shopOpened; };
  for (int level = 1; level <= 9; ++level) {
    PopupGuideShop::Show();
    // An instance can outlast its visible view, so both are checked before the offer counts as
    // shown.
    if (PopupGoToShop::Instance() && PopupGoToShop::Instance()->IsViewVisible()) {
      shopAt.push_back(level);
      Press(PopupGoToShop::Instance()->buttonAccept.get());
    }
    PopupFreeCoinController::Show();
    if (PopupFreeCoin::Instance() && PopupFreeCoin::Instance()->IsViewVisible()) {
      freeCoinAt.push_back(level);
      EXPECT_EQ(PopupFreeCoin::Instance()->labelInfor->text, "+400 coin");
      PopupFreeCoin::Hide();
    }
    engine->StepSeconds(0.5);  // closed dialogs go away
  }
  // These levels count from the fixture's reset of the static playedTimes counters; a count left
  // by another test would shift them.
  EXPECT_EQ(freeCoinAt, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(shopAt, std::vector<int>{1});
  EXPECT_EQ(shopOpened, 1);
  // The mark that the suggestion was made is kept in the preferences, which start empty for each
  // test.
  EXPECT_EQ(PlayerPrefs::GetInt("is_shop_guided"), 1);
  PopupGoToShop::openShop = nullptr;
}

TEST_F(OffersTest, FreeCoinClaimPaysOnlyForAWatchedVideo) {
  settings->GameSettings.BonusCoinRange = std::vector<int>{700};
  PopupReward::Prepare();
  PopupFreeCoin::Show();
  PopupFreeCoin* popup = PopupFreeCoin::Instance();
  // The video request is accepted but its reward callback never runs, which is how a skipped video
  // looks to the popup.
  VideosEarn(false);
  Press(popup->buttonClaim.get());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 0);
  EXPECT_TRUE(popup->IsViewVisible());  // a skipped video leaves the offer open
  VideosEarn(true);
  Press(popup->buttonClaim.get());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 700);
  // One event after two presses: the skipped video sent none.
  EXPECT_EQ(Sent(), std::vector<std::string>{"watch_ads_get_coin"});
  EXPECT_EQ(PopupReward::Instance()->textItem->text, "+700 coin");
}

TEST_F(OffersTest, NotEnoughCoinsOfferKeepsItsAmountUntilClaimed) {
  settings->GameSettings.BonusCoinRange = std::vector<int>{1000, 2500, 4000, 12000};
  // The seed makes the draw repeatable, yet the test reads back the drawn amount and does not rely
  // on which of the four it is.
  Random::InitState(5);
  PopupNotEnoughMoney::Show();
  PopupNotEnoughMoney* popup = PopupNotEnoughMoney::Instance();
  int offered = popup->bonusMoney;
  std::string text = popup->textMoneyBonus->text;
  EXPECT_EQ(text, "+" + MoneyFormat::N0(offered) + " <sprite=\"coin\" index=0>");
  for (int again = 0; again < 5; ++again) {
    Press(popup->buttonCancel.get());
    // Gives the closing dialog time to finish before it is shown again.
    engine->StepSeconds(0.3);
    PopupNotEnoughMoney::Show();
    EXPECT_EQ(PopupNotEnoughMoney::Instance(), popup);  // the same copy, kept
    EXPECT_EQ(popup->bonusMoney, offered);
  }
  // a skipped video grants nothing and keeps the offer; the dialog closes at once either way
  VideosEarn(false);
  Press(popup->buttonAccept.get());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 0);
  EXPECT_EQ(popup->bonusMoney, offered);
  // a watched one pays the amount shown and draws the next offer
  engine->StepSeconds(0.3);
  PopupNotEnoughMoney::Show();
  VideosEarn(true);
  // Seeded again because the claim draws the next offer. That draw may repeat the old amount, so
  // the check below asks just that it comes from the range.
  Random::InitState(11);
  Press(popup->buttonAccept.get());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), offered);
  EXPECT_EQ(Sent(), std::vector<std::string>{"watch_ads_get_coin_when_empty"});
  std::vector<int> range = *settings->GameSettings.BonusCoinRange;
  EXPECT_NE(std::find(range.begin(), range.end(), popup->bonusMoney), range.end());
}

// A game's gift of coins, recording what the box asks of it.
class TestGift : public FreeGiftDefination {
 public:
  int drawn = 0, claimed = 0;
  // Each draw is worth 100 more than the last, so the sum paid tells which draw was claimed.
  void CreateRandomGift() override {
    ++drawn;
    // The label belongs to the box, which links it to the gift; without one the draw still counts.
    if (labelInfor) labelInfor->SetText("+" + std::to_string(100 * drawn) + " coin");
  }
  void ClaimGift() override {
    ++claimed;
    MoneyManager::Instance()->BonusCoin(100 * drawn, false);
  }
  void GiveFreeCoin(std::function<void()> onDone) override {
    // `onDone` is handed on with the coins and runs when the reward popup is claimed, which is
    // what lets the box open its panel afterwards.
    MoneyManager::Instance()->BonusCoin(1000, true, std::move(onDone));
  }
};

class GiftBoxTest : public EconomyTest {
 protected:
  // Builds a complete box by hand; the type parameter chooses the gift definition, either TestGift
  // or the bare base class.
  template <class Definition>
  PopupFreeGift* MakeBox() {
    auto screen = UiStyle::NewCanvas("Screen");
    auto* box = screen->AddComponent<PopupFreeGift>();
    // This and the handles below must be set before the engine steps, because the box draws its
    // first gift in that frame.
    box->defination = screen->AddComponent<Definition>();
    box->buttonGift = UiStyle::AddButton(screen.get(), "Gift", {200, 200});
    GameObject* panel = UiStyle::AddPanel(screen.get(), {600, 600});
    box->popupFreeGift = panel;
    box->buttonClaim = UiStyle::AddButton(panel, "Claim", {200, 100});
    box->buttonCancel = UiStyle::AddButton(panel, "Cancel", {200, 100});
    box->labelInfor = UiStyle::AddLabel(panel, "");
    box->iconItem = UiStyle::AddImage(panel, "Item", {100, 100}, Color::White());
    box->iconCoin = UiStyle::AddImage(panel, "Coin", {100, 100}, Color::White());
    // Ownership moves to the scene and the object itself stays put, so `box` remains valid to
    // return.
    SceneManager::GetActiveScene().Add(std::move(screen));
    engine->Step();
    return box;
  }
  // Reads the object's own flag, not its parents', so a button inside a hidden panel would still
  // count as shown.
  static bool Shown(const Handle<GameObject>& o) { return o->activeSelf(); }
  static bool Shown(const Handle<Button>& b) { return b->gameObject()->activeSelf(); }
};

TEST_F(GiftBoxTest, BoxGrantsCoinsThenOffersItsGiftAndComesBackAfterTheInterval) {
  PopupReward::Prepare();
  PopupFreeGift* box = MakeBox<TestGift>();
  auto* gift = static_cast<TestGift*>(box->defination.get());
  // ready at once: a gift drawn, the button shown, nothing opened yet
  EXPECT_EQ(gift->drawn, 1);
  EXPECT_TRUE(Shown(box->buttonGift));
  EXPECT_FALSE(Shown(box->popupFreeGift));
  EXPECT_EQ(gift->labelInfor.get(), box->labelInfor.get());

  Press(box->buttonGift.get());
  // Stays set from the first opening until the claim, which is how a reopened box differs from a
  // new one: no second 1000 coins and no second event.
  EXPECT_TRUE(box->IsShowed);
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 1000);
  EXPECT_FALSE(Shown(box->popupFreeGift));  // waits for the coin popup's claim
  // Claiming the coins runs the callback passed to GiveFreeCoin, and that opens the panel.
  Press(PopupReward::Instance()->buttonClaim.get());
  EXPECT_TRUE(Shown(box->popupFreeGift));
  EXPECT_EQ(Sent(), std::vector<std::string>{"open_gift_box"});

  // cancel keeps the gift: the next press reopens it without coins or a new event
  Press(box->buttonCancel.get());
  EXPECT_FALSE(Shown(box->popupFreeGift));
  Press(box->buttonGift.get());
  EXPECT_TRUE(Shown(box->popupFreeGift));
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 1000);
  EXPECT_EQ(Sent().size(), 1u);

  VideosEarn(false);
  Press(box->buttonClaim.get());
  EXPECT_EQ(gift->claimed, 0);
  EXPECT_TRUE(Shown(box->popupFreeGift));  // a skipped video leaves the panel open

  VideosEarn(true);
  Press(box->buttonClaim.get());
  EXPECT_EQ(gift->claimed, 1);
  // 1000 from opening plus 100 for the first draw. Had the box drawn its next gift before paying,
  // the claim would have been worth 200.
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 1100);
  EXPECT_FALSE(box->IsShowed);
  EXPECT_FALSE(Shown(box->popupFreeGift));
  EXPECT_FALSE(Shown(box->buttonGift));  // waiting
  EXPECT_EQ(gift->drawn, 2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"open_gift_box", "claim_gift_box"}));
  // 34 s falls just short of the 35 s interval; the further 1.5 s make 35.5 s and pass it.
  engine->StepSeconds(34);
  EXPECT_FALSE(Shown(box->buttonGift));
  engine->StepSeconds(1.5);  // IntervalFreeGiftBox, 35 s of real time
  EXPECT_TRUE(Shown(box->buttonGift));
}

TEST_F(GiftBoxTest, BoxWithoutAGamesDefinitionStaysInert) {
  std::vector<std::string> errors;
  int id = Log::AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // The listener is already in place because the error is logged while MakeBox steps its frame.
  PopupFreeGift* box = MakeBox<FreeGiftDefination>();
  Log::RemoveListener(id);
  EXPECT_EQ(errors, std::vector<std::string>{"Gift Defination is empty!"});
  EXPECT_TRUE(box->IsInert());
  // The button still takes the click, but an inert box grants no coins and sends no event.
  Press(box->buttonGift.get());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
