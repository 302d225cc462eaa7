// Block skins: the free ones at the first start, each buy type in the shop, the use tab and
// the random choice, with every cell taking the face in use.

#include <set>

#include "core/pref_keys.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_not_enough_money.h"
#include "game_flow_fixture.h"
#include "games/blockpuzzle/block_face_shop_manager.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "games/blockpuzzle/popup_free_gift.h"
#include "games/blockpuzzle/skin_catalogue.h"
#include "platform/render/sprite_renderer.h"

namespace blockpuzzle_test {
namespace {

// Drives the block skin shop through its own buttons in a running game, then reads the outcome
// back from the shop manager and from the sprites on the pieces. The helpers open the shop, find a
// buy entry by its key and compare the waiting cells with a face. Tests that look at cells call
// Play() first, because the comparison reads pieces that were already dealt. After a screen opens
// or closes, the engine is stepped for half a second before the test goes on.
class SkinsTest : public GameFlowTest {
 protected:
  BlockPuzzle_ShopManager* skins() { return BlockPuzzle_ShopManager::Instance(); }
  // Null means the buy tab has no such entry, which is also the expected answer once a skin is
  // owned. Look the entry up again after a purchase instead of keeping the old pointer.
  BlockPuzzle_ShopItemUI* BuyEntry(const std::string& key) {
    for (auto& entry : BlockPuzzle_MenuShopItem::Instance()->shopItems) {
      if (entry && entry->itemKey == key) return entry.get();
    }
    return nullptr;
  }
  void OpenShop() {
    BlockPuzzle_MenuShopItem::Show();
    engine->StepSeconds(0.5);
  }
  // Every cell of the waiting pieces shows `face`.
  bool CellsShow(const SpritePtr& face) {
    // A slot whose piece has no cells passes, so a true result says something only while pieces
    // are waiting.
    for (int slot = 0; slot < 3; ++slot) {
      for (auto& cell : piece(slot)->blockChildComponentGroup) {
        if (cell->GetComponent<SpriteRenderer>()->sprite != face) return false;
      }
    }
    return true;
  }
};

TEST_F(SkinsTest, TheFreeSkinsAreOwnedAtTheFirstStartAndTheFirstIsInUse) {
  EXPECT_EQ(skins()->ItemsBoughtData,
            (std::vector<std::string>{"skin_classic", "skin_ocean", "skin_candy"}));
  EXPECT_EQ(skins()->GetCurrentUseItem(), "skin_classic");
  EXPECT_EQ(skins()->LuckySpinItems, std::vector<std::string>{"skin_gold"});
  // The shipped catalogue covers every buy type.
  std::set<BuyType> types;
  for (const auto& [key, data] : SkinCatalogue::Load()) types.insert(data.buyType);
  EXPECT_EQ(types.size(), 4u);
}

TEST_F(SkinsTest, BuyingWithCoinsTakesTheCostAndDressesEveryCell) {
  Play();
  OpenShop();
  ASSERT_TRUE(BuyEntry("skin_lime"));
  EXPECT_TRUE(BuyEntry("skin_lime")->buttonBuy->gameObject()->activeSelf());
  // The same button is clicked twice. Without enough coins it opens the popup and the skin stays
  // unowned; after 2000 coins are added it buys the skin and puts it in use at once. The 500 left
  // over show that at least 1500 were taken.
  Click(BuyEntry("skin_lime")->buttonBuy.get());
  EXPECT_FALSE(skins()->IsItemBought("skin_lime"));
  EXPECT_TRUE(IsOpen<PopupNotEnoughMoney>());
  PopupNotEnoughMoney::Hide();
  engine->StepSeconds(0.5);
  BlockPuzzle_MoneyManager::AddMoney(2000);
  Click(BuyEntry("skin_lime")->buttonBuy.get());
  EXPECT_TRUE(skins()->IsItemBought("skin_lime"));
  EXPECT_EQ(skins()->GetCurrentUseItem(), "skin_lime");
  EXPECT_EQ(BlockPuzzle_MoneyManager::GetMoney(), 500);
  EXPECT_TRUE(CellsShow(skins()->GetBlockFace("skin_lime")));
  EXPECT_EQ(BuyEntry("skin_lime"), nullptr) << "the buy tab lists only skins not owned";
}

TEST_F(SkinsTest, AVideoUnlocksAnAdSkinAndTheWheelSkinOpensTheWheel) {
  Play();
  OpenShop();
  BlockPuzzle_ShopItemUI* grape = BuyEntry("skin_grape");
  ASSERT_NE(grape, nullptr);
  EXPECT_FALSE(grape->buttonBuy->gameObject()->activeSelf());
  Click(grape->buttonRewardAds.get());
  // The reward comes only after the video has run its course, so the engine is stepped until the
  // skin is owned.
  ASSERT_TRUE(StepUntil([this] { return skins()->IsItemBought("skin_grape"); }));
  EXPECT_EQ(skins()->GetCurrentUseItem(), "skin_grape");
  engine->StepSeconds(0.5);
  BlockPuzzle_ShopItemUI* gold = BuyEntry("skin_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->buttonOpenLuckySpin->gameObject()->activeSelf());
  gold->buttonOpenLuckySpin->Click();
  engine->StepSeconds(0.5);
  EXPECT_TRUE(IsOpen<MenuLuckyWheel>());
}

TEST_F(SkinsTest, TheUseTabChoosesAnOwnedSkinAndTheRandomChoiceChangesAfterGameOvers) {
  Play();
  OpenShop();
  Click(ButtonOf<BlockPuzzle_MenuShopItem>("TabUse"));
  auto& entries = BlockPuzzle_MenuShopItem::Instance()->chooseItems;
  ASSERT_EQ(entries.size(), 4u) << "the random choice and the three owned skins";
  EXPECT_EQ(entries[0]->itemKey, BlockPuzzle_ShopManager::ItemRandomKey);
  Click(entries[2]->buttonChoose.get());  // skin_ocean
  EXPECT_EQ(skins()->GetCurrentUseItem(), "skin_ocean");
  EXPECT_TRUE(CellsShow(skins()->GetBlockFace("skin_ocean")));
  Click(BlockPuzzle_MenuShopItem::Instance()->chooseItems[0]->buttonChoose.get());
  EXPECT_TRUE(skins()->IsRandomBlock());
  std::set<std::string> drawn;
  // Each game-over event draws a new skin. A draw must be an owned skin and never the random entry
  // itself. Repeats are allowed: twelve draws only have to produce two different skins.
  for (int i = 0; i < 12; ++i) {
    EventManager::Instance()->TriggerEvent(OnMenuGameOverShow{});
    EXPECT_TRUE(skins()->IsItemBought(skins()->randomKey)) << skins()->randomKey;
    EXPECT_NE(skins()->randomKey, BlockPuzzle_ShopManager::ItemRandomKey);
    drawn.insert(skins()->randomKey);
  }
  EXPECT_GT(drawn.size(), 1u);
}

TEST_F(SkinsTest, ADamagedOwnedListGivesTheFreeSkinsBack) {
  PlayerPrefs::SetString(PrefKeys::kBlockPuzzleItemsBoughtKey, "[not json");
  GameObject* again = GameObject::Create("AnotherStart");
  auto* manager = again->AddComponent<BlockPuzzle_ShopManager>();
  // This second manager gets its catalogue before SetUp, which then meets the unreadable stored
  // list and has to end with the three free skins.
  manager->ItemsData = SkinCatalogue::Load();
  manager->SetUp();
  EXPECT_EQ(manager->ItemsBoughtData,
            (std::vector<std::string>{"skin_classic", "skin_ocean", "skin_candy"}));
}

}  // namespace
}  // namespace blockpuzzle_test
