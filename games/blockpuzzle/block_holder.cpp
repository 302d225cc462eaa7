/*
 * Passes a press on the slot to its waiting piece as pick up, follow and drop. dragging_ links the
 * three pointer calls, and PlayablePiece is asked anew in each of them because play can stop in
 * mid-drag. Bus events make the slot recheck its piece or send it home.
 */
#include "games/blockpuzzle/block_holder.h"

#include "core/event_manager.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/game_controller.h"

namespace SGameBlockPuzzle {

void BlockHolder::Awake() {
  EventManager* bus = EventManager::Instance();
  bus->AddListener<OnBlockDroped>(this, &BlockHolder::OnBlockDropedEvent);
  bus->AddListener<OnActiveDestroyItem>(this, &BlockHolder::OnActiveDestroyItemEvent);
  bus->AddListener<OnOutOfMove>(this, &BlockHolder::OnOutOfMoveEvent);
}

void BlockHolder::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener<OnBlockDroped>(this, &BlockHolder::OnBlockDropedEvent);
  bus->RemoveListener<OnActiveDestroyItem>(this, &BlockHolder::OnActiveDestroyItemEvent);
  bus->RemoveListener<OnOutOfMove>(this, &BlockHolder::OnOutOfMoveEvent);
}

::SGameBlockPuzzle::BlockParent* BlockHolder::PlayablePiece() const {
  ::SGameBlockPuzzle::BlockParent* piece = BlockParent.get();
  // An accepted piece is landing: its cells belong to the board now.
  if (!piece || piece->IsDropSuccess || !GameController::IsInputOpen()) return nullptr;
  return piece;
}

void BlockHolder::OnPointerDown(const PointerEventData&) {
  ::SGameBlockPuzzle::BlockParent* piece = PlayablePiece();
  if (!piece) return;
  // Set only when a piece was really picked up, so the drag and release of a press on an empty
  // slot are ignored.
  dragging_ = true;
  piece->PrepareForDrag();
}

void BlockHolder::OnDrag(const PointerEventData& data) {
  if (!dragging_) return;
  if (::SGameBlockPuzzle::BlockParent* piece = PlayablePiece())
    piece->FollowMouse(data.worldPosition);
}

void BlockHolder::OnPointerUp(const PointerEventData&) {
  if (!dragging_) return;
  // Cleared before Drop, so IsDragging is already false while the drop is handled.
  dragging_ = false;
  if (::SGameBlockPuzzle::BlockParent* piece = PlayablePiece()) {
    piece->Drop();
  } else if (::SGameBlockPuzzle::BlockParent* held = BlockParent.get();
             held && !held->IsDropSuccess) {
    // Play stopped while the piece was held: it goes home rather than hang over the board.
    held->BackToHolder();
  }
}

// Does not go through PlayablePiece, so the status is refreshed even while input is closed.
void BlockHolder::CheckPiece() {
  ::SGameBlockPuzzle::BlockParent* piece = BlockParent.get();
  if (piece && !piece->IsDropSuccess) piece->CheckBlockStatus();
}

void BlockHolder::OnBlockDropedEvent(const OnBlockDroped&) {
  CheckPiece();
}

void BlockHolder::OnActiveDestroyItemEvent(const OnActiveDestroyItem&) {
  CheckPiece();
}

// dragging_ is left as it is, so a release still to come goes through OnPointerUp as usual.
void BlockHolder::OnOutOfMoveEvent(const OnOutOfMove&) {
  ::SGameBlockPuzzle::BlockParent* piece = BlockParent.get();
  if (piece && !piece->IsDropSuccess) piece->BackToHolder();
}

}  // namespace SGameBlockPuzzle
