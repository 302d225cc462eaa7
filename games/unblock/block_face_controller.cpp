/*
 * Gives newly created blocks their face by listening for the creation event from Awake until
 * OnDestroy.
 */
#include "games/unblock/block_face_controller.h"

#include "games/unblock/block_type_face.h"

namespace Game_UnblockSlide {

void UnBlock_BlockFaceController::Awake() {
  EventManager::Instance()->AddListener(this, &UnBlock_BlockFaceController::OnBlockCreated);
}

void UnBlock_BlockFaceController::OnDestroy() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &UnBlock_BlockFaceController::OnBlockCreated);
  }
}

void UnBlock_BlockFaceController::OnBlockCreated(const Game_UnblockSlide::OnBlockCreatedPost& e) {
  GameObject* block = e.block.get();
  if (!block) return;
  // Blocks without this component, such as the key block built in block_views.cpp, keep the sprite
  // they were made with.
  if (auto* face = block->GetComponent<UnBlock_BlockTypeFace>()) face->Repaint();
}

}  // namespace Game_UnblockSlide
