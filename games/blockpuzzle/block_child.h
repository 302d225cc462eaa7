#pragma once
// One cell of a piece: its offset inside the piece, its faces (normal, grey, destroyed), the
// preview of the node under it, the flight onto its node and its fade when destroyed.

#include <climits>
#include <functional>
#include <utility>

#include "games/blockpuzzle/board_position.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class BoardNode;

enum class ChildHoverResult { Good = 0, SamePosition = 1, NodeNotEmpty = 2 };

class BlockChild : public Component {
 public:
  static inline float DropDuration = 0.1f;  // flight onto the node, shared by all cells
  static constexpr int kNoHoverNode = INT_MAX;

  BoardPosition boardPosition;  // offset inside the piece, never negative
  Handle<GameObject> Parent;    // the node this cell flies to after an accepted drop
  SpritePtr DestroySprite;
  SpritePtr GameOverSprite;
  SpritePtr FaceSprite;
  SpritePtr TemplateFace;     // the face of the piece's shape, before any skin
  Vec3 originScale{1, 1, 1};  // template scale x the board's cell factor
  int lastHoverBoardNodeId = kNoHoverNode;
  bool IsLocked = false;

  // Drawing orders: resting on the board, waiting in a holder, dragged.
  static constexpr int kOrderResting = 5;
  static constexpr int kOrderWaiting = 6;
  static constexpr int kOrderDragged = 10;

  bool IsOnEmptyNode(int row, int column) const;
  std::pair<ChildHoverResult, BoardNode*> IsHoverEmptyBoardNode();
  void ResetLastHoverBoardNodeId() { lastHoverBoardNodeId = kNoHoverNode; }
  void DropToParent(std::function<void()> onDone = nullptr);
  // Fades out over `duration` and is destroyed; pays the destroy points when `bonus`.
  void Destroy(float duration, bool bonus);
  void ChangeToDestroySprite();
  void ChangeToGameOverSprite();
  void ChangeToOriginFace();
  void ChangeSprite(SpritePtr sprite);
  void SetSortingOrder(int order);
  void SetRestingOrder() { SetSortingOrder(kOrderResting); }
  bool IsDestroying() const { return destroying_; }

 protected:
  void Awake() override;

 private:
  void Show(const SpritePtr& sprite);
  bool destroying_ = false;
};

}  // namespace SGameBlockPuzzle
