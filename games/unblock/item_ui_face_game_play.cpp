/*
 * Keeps one face cell in step with the shop. A tap passes the cell's key to the shop manager and
 * then fires an event, while each select event makes the cell ask the shop again whether its key
 * is the chosen one. The cell holds no selected flag, so the ring changes only when ShowSelection
 * runs.
 */
#include "games/unblock/item_ui_face_game_play.h"

#include "games/unblock/shop_items_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Game_UnblockSlide {

void UnBlock_ItemUIFaceGamePlay::Awake() {
  if (Button* button = GetComponent<Button>()) button->AddOnClick([this] { Choose(); });
  EventManager::Instance()->AddListener(this, &UnBlock_ItemUIFaceGamePlay::OnSelectBlockFace);
}

void UnBlock_ItemUIFaceGamePlay::OnDestroy() {
  // Undoes the AddListener of Awake, so the bus does not hold on to a destroyed cell.
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &UnBlock_ItemUIFaceGamePlay::OnSelectBlockFace);
  }
}

void UnBlock_ItemUIFaceGamePlay::Init(const std::string& key) {
  itemKey = key;
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  if (const BlockFaceData* data = shop ? shop->GetBlockFaceData(key) : nullptr) itemData = *data;
  if (Image* face = imageFace.get()) face->sprite = itemData.Preview();
  ShowSelection();
}

void UnBlock_ItemUIFaceGamePlay::ShowSelection() {
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  if (GameObject* ring = imageSelect.get()) ring->SetActive(shop && shop->IsItemChoosed(itemKey));
}

void UnBlock_ItemUIFaceGamePlay::Choose() {
  if (UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance()) {
    // Selecting comes before the event, so a listener that asks the shop sees the new choice.
    shop->SelectItem(itemKey);
  }
  EventManager::Instance()->TriggerEvent(OnChooseFace{});
}

void UnBlock_ItemUIFaceGamePlay::OnSelectBlockFace(const Game_UnblockSlide::OnSelectBlockFace&) {
  ShowSelection();
}

}  // namespace Game_UnblockSlide
