/*
 * Fills one row of the face chooser and passes its choice on. Init has to run before a click,
 * since it stores the key that Choose hands to UnBlock_ShopItemsManager. The in-use mark and the
 * choose button are shown as opposites, so the face in use offers no button.
 */
#include "games/unblock/item_ui_face_choose.h"

#include "core/event_manager.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Game_UnblockSlide {

void UnBlock_ItemUIFaceChoose::Awake() {
  if (Button* choose = buttonChoose.get()) choose->AddOnClick([this] { Choose(); });
}

void UnBlock_ItemUIFaceChoose::Init(const std::string& key) {
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  if (!shop) return;
  itemKey = key;
  const bool random = key == UnBlock_ShopItemsManager::ItemRandomKey;
  // Copied, so the row keeps its own data; a key without an entry leaves itemData unchanged.
  if (const BlockFaceData* data = shop->GetBlockFaceData(key)) itemData = *data;
  if (Image* preview = imagePreview.get()) {
    preview->gameObject()->SetActive(!random);
    preview->sprite = itemData.Preview();
  }
  if (GameObject* icon = blockRandomIcon.get()) icon->SetActive(random);
  if (Label* title = textTitle.get()) title->SetText(random ? "Random" : itemData.title);
  const bool inUse = shop->IsItemChoosed(key);
  if (Button* choose = buttonChoose.get()) choose->gameObject()->SetActive(!inUse);
  if (GameObject* used = labelInUse.get()) used->SetActive(inUse);
}

void UnBlock_ItemUIFaceChoose::Choose() {
  if (UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance()) {
    shop->SelectItem(itemKey);
  }
  // Sent after the selection, so listeners run once the new choice has been passed to the shop.
  EventManager::Instance()->TriggerEvent(OnChooseFace{});
}

}  // namespace Game_UnblockSlide
