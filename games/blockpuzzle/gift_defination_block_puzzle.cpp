/*
 * Draws a random gift, shows it on the gift's widgets and pays it out when it is claimed. A draw
 * tries a skin first, then an entry of the gift list, and ends in coins when neither gives a
 * result. Drawing leaves its outcome in giftType, giftItem, coinValue and blockFaceKey, and
 * ClaimGift reads only those, so a draw must come before a claim. GiveFreeCoin stands apart from
 * this state and pays a fixed amount from the economy settings.
 */
#include "games/blockpuzzle/gift_defination_block_puzzle.h"

#include "economy/economy_settings.h"
#include "economy/money_format.h"
#include "economy/popup_reward.h"
#include "games/blockpuzzle/block_face_shop_manager.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/settings.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

// Coin and BlockFace have no shop item and map to None. ClaimGift deals with both before it calls
// this, so None is not added to the shop from there.
ShopItemType GiftDefination_BlockPuzzle::ItemOf(BlockPuzzle_GiftType type) {
  switch (type) {
    case BlockPuzzle_GiftType::ItemBomb:
      return ShopItemType::ShopItemBomb;
    case BlockPuzzle_GiftType::ItemHorizontalExp:
      return ShopItemType::ShopItemHorizontalExp;
    case BlockPuzzle_GiftType::ItemCrossLineExp:
      return ShopItemType::ShopItemDestroyCrossLine;
    case BlockPuzzle_GiftType::ItemDoubleCoin:
      return ShopItemType::ShopItemDoubleCoin;
    default:
      return ShopItemType::None;
  }
}

void GiftDefination_BlockPuzzle::ShowItem(const SpritePtr& icon, const std::string& label) {
  if (Image* coin = iconCoin.get()) coin->gameObject()->SetActive(false);
  if (Image* item = iconItem.get()) {
    item->gameObject()->SetActive(true);
    item->sprite = icon;
  }
  if (Label* text = labelInfor.get()) text->SetText(label);
}

void GiftDefination_BlockPuzzle::CreateRandomGift() {
  const int r = Random::Range(0, 100);
  if (Settings().percentage_giftbox_contain_block_face >= r) {
    BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
    blockFaceKey = skins ? skins->GetRandomItemDidNotBought() : std::string();
    // The key is empty when there is no skin shop, so past this test skins is not null. An empty
    // key drops through to the item draw.
    if (!blockFaceKey.empty()) {
      const SpritePtr face = skins->GetBlockFace(blockFaceKey);
      giftType = BlockPuzzle_GiftType::BlockFace;
      giftItem = FreeGiftItem{1, BlockPuzzle_GiftType::BlockFace, face};
      ShowItem(face, "Free Block!!!");
      return;
    }
  }
  CreateRandomGiftItem();
}

void GiftDefination_BlockPuzzle::CreateRandomGiftItem() {
  if (!giftItems.empty()) {
    giftItem = giftItems[static_cast<size_t>(Random::Range(0, static_cast<int>(giftItems.size())))];
    // A drawn Coin entry goes on to ForceFreeCoin, which takes the sum from the settings and
    // ignores the entry's own amount.
    if (giftItem->itemType != BlockPuzzle_GiftType::Coin) {
      giftType = giftItem->itemType;
      ShowItem(giftItem->icon, "+" + MoneyFormat::N0(giftItem->amount));
      return;
    }
  }
  ForceFreeCoin();
}

void GiftDefination_BlockPuzzle::ForceFreeCoin() {
  giftType = BlockPuzzle_GiftType::Coin;
  // ClaimGift refuses to pay while giftItem is unset, so an empty gift list still needs a
  // placeholder here for the coins to be paid.
  if (!giftItem) giftItem = FreeGiftItem{};
  if (Image* coin = iconCoin.get()) coin->gameObject()->SetActive(true);
  if (Image* item = iconItem.get()) item->gameObject()->SetActive(false);
  coinValue = Settings().GetRandomBonusCoin();
  if (Label* text = labelInfor.get()) text->SetText("+" + std::to_string(coinValue));
}

void GiftDefination_BlockPuzzle::ClaimGift() {
  if (!giftItem) return;  // nothing drawn yet
  if (giftType == BlockPuzzle_GiftType::Coin) {
    BlockPuzzle_MoneyManager::AddMoney(coinValue);
    PopupReward::Show(nullptr, "+" + std::to_string(coinValue), true, nullptr);
    return;
  }
  if (giftType == BlockPuzzle_GiftType::BlockFace) {
    BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
    // The skin is looked up again at claim time. If it is gone, the claim ends with a log line and
    // neither unlocks anything nor shows the reward popup.
    if (!skins || !skins->GetBlockFaceData(blockFaceKey)) {
      Log::Error("GiftDefination_BlockPuzzle: no skin \"" + blockFaceKey + "\" to give");
      return;
    }
    skins->UnlockItem(blockFaceKey, true);
    EventManager::Instance()->TriggerEvent(OnChooseFace{});
  } else {
    ShopManager::AddItem(ItemOf(giftType), giftItem->amount);
  }
  PopupReward::Show(giftItem->icon, "+" + std::to_string(giftItem->amount), false, nullptr);
}

void GiftDefination_BlockPuzzle::GiveFreeCoin(std::function<void()> onDone) {
  const int coins = EconomySettings::Game().FreeCoinGiftBox;
  BlockPuzzle_MoneyManager::AddMoney(coins);
  PopupReward::Show(nullptr, "+" + std::to_string(coins), true, std::move(onDone));
}

}  // namespace SGameBlockPuzzle
