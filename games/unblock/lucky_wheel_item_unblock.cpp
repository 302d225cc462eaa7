/*
 * Prepares and pays out one wheel slot that holds either coins or a block face. InitItem draws the
 * face and stores it in the slot, and ReceiveReward hands over that stored face, so InitItem has
 * to run before a face can be paid. InitItemAside and IconsItMayShow draw nothing: one fills in a
 * coin slot, the other lists the previews a later draw might need.
 */
#include "games/unblock/lucky_wheel_item_unblock.h"

#include "economy/menu_lucky_wheel.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/popup_reward.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace Game_UnblockSlide {

void LuckyWheelItem_Unblock::InitItem() {
  if (Label* text = textCoinAmount.get()) text->SetText("");
  Image* icon = iconImage.get();
  if (itemType == LuckyWheelItemType::BlockFace) {
    UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
    // Without a shop the key becomes empty and data stays null, so the picture is left alone.
    itemKey = shop ? shop->GetRandomItemKey() : std::string();
    const BlockFaceData* data = shop ? shop->GetBlockFaceData(itemKey) : nullptr;
    if (data && icon) {
      blockFaceData = *data;
      icon->sprite = blockFaceData.Preview();
      icon->GetComponent<RectTransform>()->sizeDelta = {200, 100};
    }
    return;
  }
  if (icon) {
    if (MenuLuckyWheel* menu = MenuLuckyWheel::Instance()) icon->sprite = menu->defaultIconCoin;
  }
  if (Label* text = textCoinAmount.get()) text->SetText(MoneyFormat::N0(CoinValue));
}

void LuckyWheelItem_Unblock::InitItemAside(const SpritePtr& coinIcon) {
  if (Label* text = textCoinAmount.get()) text->SetText("");
  if (itemType == LuckyWheelItemType::BlockFace) return;  // its face is drawn as it shows
  if (Image* icon = iconImage.get()) icon->sprite = coinIcon;
  if (Label* text = textCoinAmount.get()) text->SetText(MoneyFormat::N0(CoinValue));
}

// any face of the catalogue may be drawn
std::vector<SpritePtr> LuckyWheelItem_Unblock::IconsItMayShow() const {
  std::vector<SpritePtr> icons;
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  if (itemType != LuckyWheelItemType::BlockFace || !shop) return icons;
  for (const auto& [key, data] : shop->ItemsData) {
    // Faces without a preview are left out, so the list holds no null sprites.
    if (SpritePtr preview = data.Preview()) icons.push_back(preview);
  }
  return icons;
}

void LuckyWheelItem_Unblock::ReceiveReward() {
  if (itemType == LuckyWheelItemType::BlockFace) {
    UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
    // The key is looked up again at payout; a slot without a known face gives nothing and shows no
    // popup.
    if (!shop || !shop->GetBlockFaceData(itemKey)) return;
    // an owned face stays as it is and is not selected
    if (!shop->IsItemBought(itemKey)) shop->UnlockItem(itemKey, true);
    // Shown for an owned face too, although nothing was unlocked then.
    PopupReward::Show(blockFaceData.Preview(), "Free Block!!!", false, nullptr);
    return;
  }
  if (MoneyManager* wallet = MoneyManager::Instance()) wallet->BonusCoin(CoinValue, true);
}

}  // namespace Game_UnblockSlide
