// Helper items and their shops: the first-time gift, buying, and what each item does to the
// board, through the item bar and the shops as the player uses them.

#include <cstdio>

#include "economy/money_manager.h"
#include "economy/popup_not_enough_money.h"
#include "game_flow_fixture.h"
#include "games/blockpuzzle/effect_spawner.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/shop_item_base.h"
#include "games/blockpuzzle/shop_manager.h"

namespace blockpuzzle_test {
namespace {

class ItemsTest : public GameFlowTest {
 protected:
  static int Owned(ShopItemType type) { return ShopManager::GetItemAmount(type); }
  int events = 0;
  void CountItemEvents() {
    EventManager::Instance()->AddListener<OnActiveDestroyItem>(this, &ItemsTest::OnItem);
  }
  void OnItem(const OnActiveDestroyItem&) { ++events; }
  void TearDown() override {
    EventManager::Instance()->RemoveListener<OnActiveDestroyItem>(this, &ItemsTest::OnItem);
    GameFlowTest::TearDown();
  }
};

TEST_F(ItemsTest, TheFirstTimeGiftComesOnceEvenAcrossRuns) {
  for (ShopItemType type :
       {ShopItemType::ShopItemBomb, ShopItemType::ShopItemDoubleCoin,
        ShopItemType::ShopItemHorizontalExp, ShopItemType::ShopItemDestroyCrossLine}) {
    EXPECT_EQ(Owned(type), 2);
  }
  EXPECT_FALSE(PlayerPrefManager::IsFirstTimePlay());
  // A later start of the game (a new shop manager on the same store) gives nothing more.
  GameObject* again = GameObject::Create("AnotherStart");
  again->AddComponent<ShopManager>()->SetUp();
  EXPECT_EQ(Owned(ShopItemType::ShopItemBomb), 2);
}

TEST_F(ItemsTest, BuyingInTheShopTakesTheCostOnlyWhenTheWalletHoldsIt) {
  MenuShop::Show();
  engine->StepSeconds(0.5);
  ShopItemBase* bomb = nullptr;
  for (auto* entry : MenuShop::Instance()->gameObject()->GetComponentsInChildren<ShopItemBase>()) {
    if (entry->itemType == ShopItemType::ShopItemBomb) bomb = entry;
  }
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->textCost->text, "6,500");
  Click(bomb->buttonBuy.get());
  EXPECT_EQ(Owned(ShopItemType::ShopItemBomb), 2);
  EXPECT_TRUE(IsOpen<PopupNotEnoughMoney>()) << "too few coins: the bonus-coin offer";
  PopupNotEnoughMoney::Hide();
  engine->StepSeconds(0.5);
  BlockPuzzle_MoneyManager::AddMoney(7000);
  Click(bomb->buttonBuy.get());
  EXPECT_EQ(Owned(ShopItemType::ShopItemBomb), 3);
  EXPECT_EQ(bomb->textAmount->text, "3");
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), 500);
}

TEST_F(ItemsTest, AnItemBoughtOnTheWayStaysOwnedWhenDroppedOffTheBoard) {
  Play();
  ShopManager::AddItem(ShopItemType::ShopItemHorizontalExp, -2);
  BlockPuzzle_MoneyManager::AddMoney(3000);
  DragItem(ShopItemType::ShopItemHorizontalExp, 12, 3);  // below the grid
  EXPECT_EQ(Owned(ShopItemType::ShopItemHorizontalExp), 1);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), 500);
}

TEST_F(ItemsTest, ABombOverEmptyNodesIsSpentAndDestroysAndPaysNothing) {
  Play();
  CountItemEvents();
  Fill({{0, 0}});
  DragItem(ShopItemType::ShopItemBomb, 5, 5);
  EXPECT_EQ(Owned(ShopItemType::ShopItemBomb), 1);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(EarnedCells(), 0);
  EXPECT_EQ(Occupied(), 1);
  // On filled nodes it clears the 3 x 3 around its node: 9 cells, 45 coins at once, 2
  // points each as the fades end.
  Fill({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 4}});
  DragItem(ShopItemType::ShopItemBomb, 2, 2);
  EXPECT_EQ(Occupied(), 2);
  EXPECT_EQ(EarnedCells(), 9);
  engine->StepSeconds(GameController::BlockDestroyDuration() + 0.1);
  EXPECT_EQ(Score(), 18);
  // The two blasts overlapped, so the pool made two effects; spent, they serve again.
  EffectSpawner* effects = EffectSpawner::Instance();
  EXPECT_EQ(effects->PoolSize(EffectType::BombExpEffect), 2u);
  GameObject* again = effects->SpawnEffect(EffectType::BombExpEffect, {0, 0, 0});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(effects->PoolSize(EffectType::BombExpEffect), 2u);
  EXPECT_EQ(effects->SpawnEffect(EffectType::None, {0, 0, 0}), nullptr);
}

TEST_F(ItemsTest, ACrossLineCountsTheCrossingNodeOnce) {
  Play();
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < 8; ++i) {
    cells.push_back({3, i});
    if (i != 3) cells.push_back({i, 4});
  }
  Fill(cells);
  const int money = BlockPuzzle_MoneyManager::GetMoney();
  DragItem(ShopItemType::ShopItemDestroyCrossLine, 3, 4);
  EXPECT_EQ(Occupied(), 0);
  EXPECT_EQ(EarnedCells(), 15);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), money + 75);
  engine->StepSeconds(GameController::BlockDestroyDuration() + 0.1);
  EXPECT_EQ(Score(), 30);
  EXPECT_EQ(Owned(ShopItemType::ShopItemDestroyCrossLine), 1);
}

TEST_F(ItemsTest, DoubleCoinsDoubleTheWalletsShareUntilANewGameStopsThem) {
  Play();
  auto* item = static_cast<UIIngameItemDoubleCoin*>(ItemButton(ShopItemType::ShopItemDoubleCoin));
  ASSERT_NE(item, nullptr);
  Click(item->buttonUseItem.get());
  EXPECT_EQ(Owned(ShopItemType::ShopItemDoubleCoin), 1);
  EXPECT_GE(MoneyManager::Instance()->DoubleCoinTimeLeft, 118);
  EXPECT_FALSE(item->buttonUseItem->interactable);
  engine->StepSeconds(2.05);
  const int left = MoneyManager::Instance()->DoubleCoinTimeLeft;
  char expected[8];
  std::snprintf(expected, sizeof expected, "%02d:%02d", left / 60, left % 60);
  EXPECT_EQ(item->textTime->text, expected);
  EXPECT_LT(left, 119);
  // A clear of 8 cells: 80 coins to the wallet, 40 to the game's tally.
  const int money = BlockPuzzle_MoneyManager::GetMoney();
  std::vector<std::pair<int, int>> row;
  for (int c = 1; c < 8; ++c) row.push_back({6, c});
  Fill(row);
  Deal({"single", "single", "single"});
  DragTo(0, 6, 0);
  engine->StepSeconds(0.3);
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), money + 80);
  EXPECT_EQ(EarnedCells(), 8);
  // A new game stops the timer and frees the button.
  controller()->Restart();
  Play();
  EXPECT_FALSE(MoneyManager::Instance()->IsDoubleCoinRunning());
  EXPECT_TRUE(item->buttonUseItem->interactable);
}

}  // namespace
}  // namespace blockpuzzle_test
