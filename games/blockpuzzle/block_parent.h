#pragma once
// A piece: a rigid group of cells waiting in a holder. It follows the pointer while dragged,
// previews where it would land, is accepted only where every cell finds an empty node, and
// otherwise flies back to its holder; a piece that fits nowhere shows its cells grey.

#include <functional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class BlockChild;

class BlockParent : public Component {
 public:
  float blockFolowDistanceY = 1;  // the dragged piece floats this far above the pointer
  float blockDragScaleDecreasePercent = 0.8f;
  SpritePtr destroySprite;
  SpritePtr GameOverSprite;
  std::vector<Handle<GameObject>> blockChilds;  // the cell objects, in template order
  bool IsDropSuccess = false;
  std::vector<std::function<void(BlockParent*, bool)>> OnBlockDroped;
  Vec2 OriginPosition{};
  std::vector<Handle<BlockChild>> blockChildComponentGroup;
  Vec2 OriginScale{1, 1};
  float childOriginScale = 1;

  static constexpr float kDraggedDepth = -5;
  static constexpr float kWaitingCellDepth = -1;
  static constexpr float kBackDuration = 0.2f;

  void Init();
  void PrepareForDrag();
  // `pointer` is the pointer's world position.
  void FollowMouse(Vec2 pointer);
  void ShowBoardFace();
  void Drop();
  void BackToHolder();
  void CheckBlockStatus();
  std::vector<BlockChild*> GetBlockChildsForCheckingDrop() const;
  void ScaleChild(float factor);
  void ResetParentScale();
  void FixZOrderBlock();
  void ResetChildLastHoverNodeId();
  void ChangeChildFaceToGray();
  void ChangeChildFaceToOrigin();
  void ShowScoreText();
  void TriggerEventOnBlockDroped(bool success);
  void OnLastChildBlockDroped();

 private:
  std::vector<BlockChild*> Cells() const;
  void SetCellsOrder(int order);
};

}  // namespace SGameBlockPuzzle
