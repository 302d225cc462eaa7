// The unblock prizes of the lucky wheel and the gifts, and the offers after a level.

#include "core/views/star_effect.h"
#include "economy/economy_settings.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/popup_free_coin.h"
#include "economy/popup_free_coin_controller.h"
#include "economy/popup_go_to_shop.h"
#include "economy/popup_reward.h"
#include "games/unblock/gift_defination_unblock.h"
#include "games/unblock/lucky_wheel_item_unblock.h"
#include "games/unblock/menu_end_game.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/style.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

class WheelAndGiftsTest : public UnblockTest {
 protected:
  UnBlock_ShopItemsManager* shop() { return UnBlock_ShopItemsManager::Instance(); }
};

// Opens the wheel, picks out one face slot and one coin slot, then grants the face slot's prize by
// hand twice, first with an owned key and then with a new one. No spin is involved, so the result
// does not depend on where the wheel would stop.
TEST_F(WheelAndGiftsTest, AFaceSlotGivesANewFaceAndLeavesAnOwnedOneAsItIs) {
  MenuLuckyWheel::Show();
  engine->StepSeconds(0.5);
  MenuLuckyWheel* wheel = MenuLuckyWheel::Instance();
  ASSERT_NE(wheel, nullptr);
  LuckyWheelItem_Unblock* faceSlot = nullptr;
  LuckyWheelItem_Unblock* coinSlot = nullptr;
  for (auto& slot : wheel->luckyWheelItems) {
    // Each slot must be the unblock kind; a null cast ends the test here, before the fields below
    // are read through it.
    auto* item = dynamic_cast<LuckyWheelItem_Unblock*>(slot.get());
    ASSERT_NE(item, nullptr);
    if (item->itemType == LuckyWheelItemType::BlockFace) faceSlot = item;
    if (item->itemType == LuckyWheelItemType::Coin) coinSlot = item;
  }
  // Both pointers start null and are set only by a match, so this also proves that the wheel
  // offers both kinds of prize.
  ASSERT_TRUE(faceSlot && coinSlot);
  EXPECT_NE(shop()->GetBlockFaceData(faceSlot->itemKey), nullptr);
  EXPECT_EQ(faceSlot->iconImage->sprite, shop()->GetBlockFace(faceSlot->itemKey));
  EXPECT_EQ(coinSlot->textCoinAmount->text, MoneyFormat::N0(coinSlot->CoinValue));

  // An owned face: nothing changes.
  faceSlot->itemKey = "smile";
  // Only the key was changed to an owned face, and the face in use must still be "classic"
  // afterwards.
  faceSlot->ReceiveReward();
  EXPECT_EQ(shop()->GetCurrentUseItem(), "classic");
  // A new one: owned, in use, announced.
  faceSlot->itemKey = "sparkle";
  // The slot keeps the face's data beside its key, so both are replaced to make them describe the
  // same face before the prize is given.
  faceSlot->blockFaceData = *shop()->GetBlockFaceData("sparkle");
  faceSlot->ReceiveReward();
  engine->StepSeconds(0.3);
  EXPECT_TRUE(shop()->IsItemBought("sparkle"));
  EXPECT_EQ(shop()->GetCurrentUseItem(), "sparkle");
  EXPECT_EQ(PopupReward::Instance()->textItem->text, "Free Block!!!");
}

// Unlocks every face in the shop and then draws gifts repeatedly; with no face left to give, each
// draw must be coins, with the coin picture shown and the item picture hidden.
TEST_F(WheelAndGiftsTest, AFaceGiftFallsBackToCoinsWhenEveryFaceIsOwned) {
  auto holder = GameObject::New("Gift");
  auto* gift = holder->AddComponent<GiftDefination_Unblock>();
  Label* label = UiStyle::AddLabel(holder.get(), "");
  Image* item = UiStyle::AddImage(holder.get(), "Item", {10, 10}, Color::White());
  Image* coin = UiStyle::AddImage(holder.get(), "Coin", {10, 10}, Color::White());
  gift->Init(label, item, coin);
  // The holder is moved into the scene, so the gift and its widgets are reached from here on
  // through the plain pointers taken above.
  SceneManager::GetActiveScene().Add(std::move(holder));
  for (const auto& [key, data] : shop()->ItemsData) shop()->UnlockItem(key, false);
  // A single draw could come out as coins by chance, so the draw is repeated twelve times.
  for (int draw = 0; draw < 12; ++draw) {
    gift->CreateRandomGift();
    ASSERT_EQ(gift->giftType, FreeGiftItemType::Coin);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(item->gameObject()->activeSelf());
    // A gift of 50 coins may read "+50" or "+50 coin"; either text passes.
    const std::string plain = "+" + std::to_string(gift->coinValue);
    EXPECT_TRUE(label->text == plain || label->text == plain + " coin") << label->text;
  }
}

// Wins one level through real pointer input while two offers are due, then steps frame by frame to
// see which one opens and when. The shop offer must wait for the star reveal, and the free-coin
// offer must stay shut throughout.
TEST_F(WheelAndGiftsTest, TheFirstFinishedLevelSuggestsTheShopOnceTheStarsHaveLanded) {
  // the free-coin offer is due at this end too: it waits for another end screen
  PopupFreeCoinController::playedTimes = EconomySettings::Game().TimesPlayToShowBonusMoney - 1;
  Play(1);
  // In level 1 the key covers columns 2 and 3 of row 3; two cells to the right puts it on columns
  // 4 and 5, against the exit at x 6.
  Drag(0, {2, 0});
  engine->StepSeconds(1.1);  // the exit takes a second
  ASSERT_EQ(Seen::endings, 1);
  UnBlock_MenuEndGame* end = UnBlock_MenuEndGame::Instance();
  ASSERT_NE(end, nullptr);
  StarEffect* stars = end->starEffect.get();
  // The reveal must still be running here, otherwise the wait below would say nothing about the
  // offer coming after the stars.
  ASSERT_TRUE(stars->IsRevealing());
  int framesToOffer = 0;
  // The limit of 180 frames ends the loop if the offer never opens; the assertion after it then
  // reports the failure.
  while (!IsOpen(PopupGoToShop::Instance()) && framesToOffer < 180) {
    EXPECT_FALSE(IsOpen(PopupFreeCoin::Instance()));
    engine->Step();
    ++framesToOffer;
  }
  ASSERT_TRUE(IsOpen(PopupGoToShop::Instance()));
  EXPECT_FALSE(stars->IsRevealing());
  // One frame would mean the offer was not held back at all.
  EXPECT_GT(framesToOffer, 1);
  engine->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen(PopupFreeCoin::Instance()));  // one offer per end screen
  EXPECT_EQ(PlayerPrefs::GetInt("is_shop_guided"), 1);
  PopupGoToShop::Instance()->buttonAccept->Click();
  engine->StepSeconds(0.4);
  EXPECT_TRUE(IsOpen(UnBlock_MenuShopItem::Instance()));
  // The count is static and outlives this test's engine, so it is put back to zero for the tests
  // that follow in the same process.
  PopupFreeCoinController::playedTimes = 0;
}

// Opens the gift box, notes the balance, hides and shows the home screen, and opens the box again.
// The balance must not move the second time, while the gift panel must still open.
TEST_F(WheelAndGiftsTest, TheGiftBoxGivesItsCoinsOncePerGiftNotOncePerVisitOfTheHomeScreen) {
  UnBlock_MenuHome::Show();
  engine->StepSeconds(0.5);
  UnBlock_MenuHome* home = UnBlock_MenuHome::Instance();
  ASSERT_TRUE(home->buttonGift->gameObject()->activeInHierarchy());
  home->buttonGift->Click();
  engine->StepSeconds(0.5);
  const int boxCoins = MoneyManager::Instance()->GetMoney();
  // The whole balance is compared with the box's amount, so the test relies on starting with no
  // money.
  EXPECT_EQ(boxCoins, EconomySettings::Game().FreeCoinGiftBox);
  // Leaving and coming back finds the same box, its gift still waiting: no second box of coins.
  UnBlock_MenuHome::Hide();
  engine->StepSeconds(0.5);
  UnBlock_MenuHome::Show();
  engine->StepSeconds(0.5);
  // Hiding keeps the same home screen object, which is why the pointer taken before is still good
  // for the second click.
  EXPECT_EQ(UnBlock_MenuHome::Instance(), home);
  home->buttonGift->Click();
  engine->StepSeconds(0.5);
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), boxCoins);
  EXPECT_TRUE(home->giftPanel->activeSelf());
}

}  // namespace
}  // namespace unblock_test
