#pragma once
// One slot below the board. Its touch area takes the press; the press, the drag and the
// release of that press reach the waiting piece while the game is in play.

#include "games/blockpuzzle/events.h"
#include "platform/engine/game_object.h"
#include "platform/input/pointer_events.h"

namespace SGameBlockPuzzle {

class BlockParent;

class BlockHolder : public Component,
                    public IPointerDownHandler,
                    public IDragHandler,
                    public IPointerUpHandler {
 public:
  Handle<::SGameBlockPuzzle::BlockParent> BlockParent;  // the waiting piece, or none

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  bool IsDragging() const { return dragging_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The piece, when it still waits (not accepted yet) and the game is in play.
  ::SGameBlockPuzzle::BlockParent* PlayablePiece() const;
  void OnBlockDropedEvent(const OnBlockDroped&);
  void OnActiveDestroyItemEvent(const OnActiveDestroyItem&);
  void OnOutOfMoveEvent(const OnOutOfMove&);
  void CheckPiece();

  bool dragging_ = false;  // the current press picked the piece up
};

}  // namespace SGameBlockPuzzle
