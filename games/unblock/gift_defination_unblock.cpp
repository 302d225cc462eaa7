/*
 * Draws a random gift, shows it in the gift view and later hands it over. CreateRandomGift fixes
 * giftType along with coinValue or blockFaceKey, and ClaimGift acts on those stored fields, so
 * creation has to come first. Coins go through MoneyManager; a face is unlocked by
 * UnBlock_ShopItemsManager and then presented in a reward popup.
 */
#include "games/unblock/gift_defination_unblock.h"

#include "economy/economy_settings.h"
#include "economy/money_manager.h"
#include "economy/popup_reward.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Game_UnblockSlide {

void GiftDefination_Unblock::ShowCoins(const std::string& label) {
  giftType = FreeGiftItemType::Coin;
  if (Image* coin = iconCoin.get()) coin->gameObject()->SetActive(true);
  if (Image* item = iconItem.get()) item->gameObject()->SetActive(false);
  if (Label* text = labelInfor.get()) text->SetText(label);
}

void GiftDefination_Unblock::CreateRandomGift() {
  giftType = Random::Range(0, 2) == 0 ? FreeGiftItemType::Coin : FreeGiftItemType::BlockFace;
  if (giftType == FreeGiftItemType::Coin) {
    coinValue = EconomySettings::GetRandomBonusCoin();
    ShowCoins("+" + std::to_string(coinValue) + " coin");
    return;
  }
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  blockFaceKey = shop ? shop->GetRandomItemDidNotBought() : std::string();
  const BlockFaceData* data = shop ? shop->GetBlockFaceData(blockFaceKey) : nullptr;
  // With no shop, or no data for the drawn key, the gift turns into coins; ShowCoins also sets
  // giftType back to Coin, which makes ClaimGift pay coinValue instead of looking for a face.
  if (!data) {
    coinValue = EconomySettings::GetRandomBonusCoin();
    ShowCoins("+" + std::to_string(coinValue));
    return;
  }
  if (Image* coin = iconCoin.get()) coin->gameObject()->SetActive(false);
  if (Image* item = iconItem.get()) {
    item->gameObject()->SetActive(true);
    item->sprite = data->Preview();
  }
  if (Label* text = labelInfor.get()) text->SetText("Free Block!!!");
}

void GiftDefination_Unblock::ClaimGift() {
  if (giftType == FreeGiftItemType::Coin) {
    if (MoneyManager* wallet = MoneyManager::Instance()) wallet->BonusCoin(coinValue, true);
    return;
  }
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  // Looked up again by key, as the key is what this gift keeps of the face between drawing and
  // claiming.
  const BlockFaceData* data = shop ? shop->GetBlockFaceData(blockFaceKey) : nullptr;
  if (!data) {
    Log::Error("GiftDefination_Unblock: no block face \"" + blockFaceKey + "\" to give");
    return;
  }
  // Taken before the unlock, so the popup needs nothing from data once UnlockItem has run.
  const SpritePtr preview = data->Preview();
  shop->UnlockItem(blockFaceKey, true);
  PopupReward::Show(preview, "Free Block!!!", false, nullptr);
}

void GiftDefination_Unblock::GiveFreeCoin(std::function<void()> onDone) {
  if (MoneyManager* wallet = MoneyManager::Instance()) {
    wallet->BonusCoin(EconomySettings::Game().FreeCoinGiftBox, true, std::move(onDone));
  }
}

}  // namespace Game_UnblockSlide
