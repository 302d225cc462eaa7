/*
 * Ties a landed cell to its grid node and lets go of it again. The handle to the cell is the whole
 * occupancy state: SetChild fills it, and RemoveChild and DestroyChild both go through
 * DestroyCell, which empties it at once instead of waiting for the cell's fade to finish.
 */
#include "games/blockpuzzle/board_node.h"

#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/score_controller.h"
#include "platform/render/sprite_renderer.h"

namespace SGameBlockPuzzle {

namespace {
// Only counts up, so ids start at 1 and the id of a destroyed node is not handed out again.
int nextNodeId = 0;
}  // namespace

BoardNode::BoardNode() : id_(++nextNodeId) {}

void BoardNode::SetChild(BlockChild* cell) {
  if (!cell) return;
  childContain = cell->gameObject();
  // The cell keeps its size on the board whatever the node's own scale.
  const Vec3 worldScale = cell->transform().lossyScale();
  cell->transform().SetParent(&transform(), true);
  const Vec3 nodeScale = transform().lossyScale();
  // Dividing by the node's scale cancels what the parent multiplies in: a cell of world size 0.285
  // under a node of 0.3 gets local scale 0.95. A node scale of 0 skips the division.
  auto ratio = [](float a, float b) { return b == 0 ? a : a / b; };
  cell->transform().SetLocalScale(
      Vec3{ratio(worldScale.x, nodeScale.x), ratio(worldScale.y, nodeScale.y), 1});
  const Vec3 at = transform().position();
  cell->transform().SetPosition({at.x, at.y, 0});
  cell->SetRestingOrder();
  if (ScoreController* score = ScoreController::Instance()) {
    score->AddScore(score->scorePerBlockDrop);
  }
}

void BoardNode::DestroyCell(bool bonus) {
  if (GameObject* cell = childContain.get()) {
    if (auto* child = cell->GetComponent<BlockChild>()) {
      child->Destroy(GameController::BlockDestroyDuration(), bonus);
    }
  }
  childContain.reset();
}

void BoardNode::RemoveChild() {
  DestroyCell(false);
}

void BoardNode::DestroyChild() {
  DestroyCell(true);
}

void BoardNode::MakeChildFaceGameOver() {
  if (GameObject* cell = childContain.get()) {
    if (auto* child = cell->GetComponent<BlockChild>()) child->ChangeToGameOverSprite();
  }
}

void BoardNode::SetActiveFace(bool enable) {
  if (GameObject* f = face.get(); f && f->activeSelf() != enable) f->SetActive(enable);
}

void BoardNode::SetActiveFaceOverLay(bool enable) {
  if (GameObject* f = faceOverLay.get(); f && f->activeSelf() != enable) f->SetActive(enable);
}

void BoardNode::SetFaceSprite(SpritePtr sprite) {
  if (GameObject* f = face.get()) {
    if (auto* renderer = f->GetComponent<SpriteRenderer>()) renderer->sprite = std::move(sprite);
  }
}

}  // namespace SGameBlockPuzzle
