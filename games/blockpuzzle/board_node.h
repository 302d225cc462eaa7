#pragma once
// One node of the board grid: which cell rests on it, where it is, and two highlight layers
// (the drop preview `face` and the item preview `faceOverLay`).

#include "games/blockpuzzle/board_position.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class BlockChild;

class BoardNode : public Component {
 public:
  Handle<GameObject> childContain;  // the resting cell; the node is occupied exactly then
  BoardPosition boardPosition;
  Handle<GameObject> face;         // hidden unless a dragged piece would land here
  Handle<GameObject> faceOverLay;  // shown by the helper items over what they would destroy

  BoardNode();
  // Identity of this node, unique in the process (the previews compare it).
  int id() const { return id_; }

  // A landed cell takes the node and pays its drop points.
  void SetChild(BlockChild* cell);
  // The cell fades out without score bonus, and the node is empty.
  void RemoveChild();
  // The cell fades out with the score bonus (helper items), and the node is empty.
  void DestroyChild();
  // Forgets the cell without touching it.
  void ClearNode() { childContain.reset(); }
  void MakeChildFaceGameOver();
  bool IsContainChild() const { return static_cast<bool>(childContain); }
  void SetActiveFace(bool enable);
  void SetActiveFaceOverLay(bool enable);
  void SetFaceSprite(SpritePtr sprite);

 private:
  void DestroyCell(bool bonus);
  int id_;
};

}  // namespace SGameBlockPuzzle
