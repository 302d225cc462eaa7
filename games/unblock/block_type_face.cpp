/*
 * Keeps one block's sprite in step with the selected face by listening for selections from Awake
 * until OnDestroy. The first paint comes from UnBlock_BlockFaceController, which calls Repaint on
 * creation.
 */
#include "games/unblock/block_type_face.h"

#include "games/unblock/shop_items_manager.h"
#include "platform/render/sprite_renderer.h"

namespace Game_UnblockSlide {

void UnBlock_BlockTypeFace::Awake() {
  EventManager::Instance()->AddListener(this, &UnBlock_BlockTypeFace::OnSelectBlockFace);
}

void UnBlock_BlockTypeFace::OnDestroy() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &UnBlock_BlockTypeFace::OnSelectBlockFace);
  }
}

void UnBlock_BlockTypeFace::Repaint() {
  // Without a shop the current sprite simply stays.
  if (UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance()) {
    shop->ChangeBlockFace(spriteRenderer.get(), blockFaceType);
  }
}

void UnBlock_BlockTypeFace::OnSelectBlockFace(const Game_UnblockSlide::OnSelectBlockFace&) {
  Repaint();
}

}  // namespace Game_UnblockSlide
