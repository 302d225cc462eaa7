// The block-face shop: the free faces of a first start, buying with too few and enough coins,
// and the random face.

#include "economy/money_manager.h"
#include "economy/popup_not_enough_money.h"
#include "economy/popup_reward.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/shop_item_ui.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/render/sprite_renderer.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

using Keys = std::vector<std::string>;

class FaceShopTest : public UnblockTest {
 protected:
  UnBlock_ShopItemsManager* shop() { return UnBlock_ShopItemsManager::Instance(); }
  // The sprite block `index` shows now.
  SpritePtr Painted(int index) { return Block(index)->GetComponent<SpriteRenderer>()->sprite; }
  // The face's sprite for a block shape.
  SpritePtr FaceSprite(const std::string& key, BlockFaceType type) {
    return shop()->GetBlockFaceData(key)->faceSprites[static_cast<size_t>(type)];
  }
  UnBlock_ShopItemUI* Row(const std::string& key) {
    for (auto& row : UnBlock_MenuShopItem::Instance()->shopItems) {
      if (row && row->itemKey == key) return row.get();
    }
    return nullptr;
  }
};

TEST_F(FaceShopTest, AFirstStartOwnsTheFreeFacesUsesTheFirstAndPaintsTheBoard) {
  EXPECT_EQ(shop()->ItemsBoughtData, (Keys{"classic", "smile"}));
  EXPECT_EQ(PlayerPrefs::GetString("ItemsBoughtKey"), R"(["classic","smile"])");
  EXPECT_EQ(PlayerPrefs::GetString("CurrentUseItemKey"), "classic");
  EXPECT_EQ(shop()->GetLuckySpinItems(), (Keys{"sparkle", "sunset"}));
  EXPECT_EQ(shop()->GetItemsNotBought(), (Keys{"mint", "candy", "sleepy", "sparkle", "sunset"}));
  Play(0);  // block 1 is a 1x2, block 2 a 3x1; the key block keeps its own look
  EXPECT_EQ(Painted(1), FaceSprite("classic", BlockFaceType::TwoTall));
  EXPECT_EQ(Painted(2), FaceSprite("classic", BlockFaceType::ThreeWide));
  const SpritePtr key = Painted(0);
  // A newly selected face shows on the board at once.
  shop()->SelectItem("smile");
  EXPECT_EQ(Painted(1), FaceSprite("smile", BlockFaceType::TwoTall));
  EXPECT_EQ(Painted(3), FaceSprite("smile", BlockFaceType::ThreeTall));
  EXPECT_EQ(Painted(0), key);
}

TEST_F(FaceShopTest, BuyingWithTooFewCoinsOffersCoinsAndWithEnoughOwnsAndUsesTheFace) {
  MoneyManager* wallet = MoneyManager::Instance();
  wallet->AddMoney(299);
  UnBlock_MenuShopItem::Show();
  engine->StepSeconds(0.5);
  ASSERT_NE(Row("mint"), nullptr);
  EXPECT_FALSE(Row("mint")->buttonRewardAds->gameObject()->activeSelf());
  Row("mint")->buttonBuy->Click();
  engine->StepSeconds(0.5);
  EXPECT_FALSE(shop()->IsItemBought("mint"));
  EXPECT_EQ(wallet->GetMoney(), 299);
  EXPECT_TRUE(IsOpen(PopupNotEnoughMoney::Instance()));
  PopupNotEnoughMoney::Close();
  engine->StepSeconds(0.5);

  wallet->AddMoney(1);
  Row("mint")->buttonBuy->Click();
  engine->StepSeconds(0.5);
  EXPECT_TRUE(shop()->IsItemBought("mint"));
  EXPECT_EQ(wallet->GetMoney(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("ItemsBoughtKey"), R"(["classic","smile","mint"])");
  EXPECT_EQ(PlayerPrefs::GetString("CurrentUseItemKey"), "mint");
  EXPECT_TRUE(IsOpen(PopupReward::Instance()));
  EXPECT_EQ(PopupReward::Instance()->textItem->text, "Free Block!!!");
  // the buy panel was rebuilt without it
  EXPECT_EQ(Row("mint"), nullptr);
  EXPECT_NE(Row("candy"), nullptr);
}

TEST_F(FaceShopTest, RandomDrawsAnOwnedFaceForEveryLevel) {
  EXPECT_TRUE(shop()->IsItemBought("random"));
  EXPECT_EQ(shop()->GetRandomItemKey("classic"), "smile");  // the only other owned face
  shop()->SelectItem("random");
  EXPECT_TRUE(shop()->IsRandomBlock());
  for (int level = 0; level < 4; ++level) {
    const std::string drawn = shop()->randomKey;
    ASSERT_TRUE(drawn == "classic" || drawn == "smile") << drawn;
    Play(1);
    EXPECT_EQ(Painted(1), FaceSprite(drawn, BlockFaceType::ThreeTall));  // a 1x3
    Drag(0, {2, 0});
    engine->StepSeconds(1.2);  // the end of a level draws again
  }
  // With nothing else owned there is nothing to draw.
  shop()->ItemsBoughtData = {"classic"};
  EXPECT_EQ(shop()->GetRandomItemKey("classic"), "null");
  EXPECT_TRUE(shop()->GetRandomItemDidNotBought() != "classic");
}

}  // namespace
}  // namespace unblock_test
