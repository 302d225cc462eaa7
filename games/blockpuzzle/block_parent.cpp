/*
 * Carries one piece through a drag: PrepareForDrag brings it to drag size, FollowMouse moves it
 * and refreshes the landing preview, and Drop either sends the cells to their nodes or returns the
 * piece to its holder. Init fills the two lists of cell handles these calls read, so it has to run
 * first. After an accepted drop the callback of the last cell takes over: it has the board
 * checked, tells the listeners and destroys the piece object.
 */
#include "games/blockpuzzle/block_parent.h"

#include "core/event_manager.h"
#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/score_controller.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/engine/tween.h"

namespace SGameBlockPuzzle {

namespace {

float BoardScale() {
  BoardManager* board = BoardManager::Instance();
  return board ? board->BoardScaleValue : 0.95f;
}

}  // namespace

std::vector<BlockChild*> BlockParent::Cells() const {
  std::vector<BlockChild*> cells;
  for (const Handle<BlockChild>& cell : blockChildComponentGroup) {
    if (cell) cells.push_back(cell.get());
  }
  return cells;
}

void BlockParent::Init() {
  const auto& children = gameObject()->children();
  // A repeated Init with an unchanged child count keeps the object list and leaves the cell depths
  // alone; the component list below is rebuilt either way.
  if (blockChilds.size() != children.size()) {
    blockChilds.clear();
    for (const auto& child : children) {
      blockChilds.emplace_back(child.get());
      Vec3 p = child->transform().localPosition();
      child->transform().SetLocalPosition({p.x, p.y, kWaitingCellDepth});
    }
  }
  blockChildComponentGroup.clear();
  for (const Handle<GameObject>& object : blockChilds) {
    if (!object) continue;
    if (auto* cell = object->GetComponent<BlockChild>()) {
      blockChildComponentGroup.emplace_back(cell);
      cell->DestroySprite = destroySprite;
      cell->GameOverSprite = GameOverSprite;
      cell->SetSortingOrder(BlockChild::kOrderWaiting);
    }
  }
  // The first cell's size stands for the whole piece. ScaleChild multiplies it, so running Init on
  // an already scaled piece would make the scaled size the new base.
  if (!blockChilds.empty() && blockChilds.front()) {
    childOriginScale = blockChilds.front()->transform().localScale().x;
  }
}

void BlockParent::PrepareForDrag() {
  // A piece can be caught while it still flies back; the tweens of BackToHolder would otherwise
  // keep pulling it from the pointer.
  Tweens::Kill(gameObject());
  ScaleChild(blockDragScaleDecreasePercent);
  transform().SetLocalScale(1);
  FixZOrderBlock();
  SetCellsOrder(BlockChild::kOrderDragged);
  ResetChildLastHoverNodeId();
}

// Works from childOriginScale, so repeated calls do not compound: 0.5 * 0.8 * 0.95 gives 0.38 each
// time. Cell positions are untouched, so smaller cells leave wider gaps.
void BlockParent::ScaleChild(float factor) {
  const float s = childOriginScale * factor * BoardScale();
  for (const Handle<GameObject>& cell : blockChilds) {
    // Depth scale stays 1 so the cells keep their depth under the piece.
    if (cell) cell->transform().SetLocalScale(Vec3{s, s, 1});
  }
}

void BlockParent::ResetParentScale() {
  transform().SetLocalScale(Vec3{OriginScale.x, OriginScale.y, 1});
}

void BlockParent::FixZOrderBlock() {
  const Vec3 p = transform().position();
  transform().SetPosition({p.x, p.y, kDraggedDepth});
}

void BlockParent::ResetChildLastHoverNodeId() {
  for (BlockChild* cell : Cells()) cell->ResetLastHoverBoardNodeId();
}

void BlockParent::FollowMouse(Vec2 pointer) {
  const float z = transform().position().z;
  transform().SetPosition({pointer.x, pointer.y + blockFolowDistanceY, z});
  ShowBoardFace();
}

// Nodes light up only after the last cell has answered, so a piece that fits in part shows no
// preview. SamePosition leaves the present preview as it stands.
void BlockParent::ShowBoardFace() {
  BoardManager* board = BoardManager::Instance();
  if (!board) return;
  std::vector<BoardNode*> nodes;
  for (BlockChild* cell : Cells()) {
    auto [result, node] = cell->IsHoverEmptyBoardNode();
    if (result == ChildHoverResult::SamePosition) return;
    if (result == ChildHoverResult::NodeNotEmpty) {
      board->DisableAllNodeFaces();
      ResetChildLastHoverNodeId();
      return;
    }
    nodes.push_back(node);
  }
  board->DisableAllNodeFaces();
  for (BoardNode* node : nodes) node->SetActiveFace(true);
}

// Two passes: the first finds an empty node for each cell, the second starts the landing, so a
// refused drop has not moved a single cell.
void BlockParent::Drop() {
  BoardManager* board = BoardManager::Instance();
  if (!board) {
    TriggerEventOnBlockDroped(false);
    return;
  }
  // The lookups below record their board positions, and CheckingBoardFillStatus later tests the
  // rows and columns recorded. Clearing first keeps earlier lookups out.
  board->ClearCacheBoardPosition();
  for (const Handle<GameObject>& object : blockChilds) {
    BoardNode* node = nullptr;
    BlockChild* cell = object ? object->GetComponent<BlockChild>() : nullptr;
    if (cell) {
      const Vec3 at = object->transform().position();
      node = board->GetBoardNode(at.x, at.y);
    }
    if (!node || node->IsContainChild()) {
      // Nothing of a refused drop stays aimed at the board.
      for (BlockChild* c : Cells()) c->Parent.reset();
      TriggerEventOnBlockDroped(false);
      return;
    }
    cell->Parent = node->gameObject();
  }
  ShowScoreText();
  IsDropSuccess = true;
  std::vector<BlockChild*> cells = Cells();
  Handle<BlockParent> self(this);
  for (size_t i = 0; i < cells.size(); ++i) {
    // The last cell's landing stands for the whole piece. Its callback holds a handle, because the
    // piece may be gone when it runs.
    if (i + 1 == cells.size()) {
      cells[i]->DropToParent([self] {
        if (BlockParent* piece = self.get()) piece->OnLastChildBlockDroped();
      });
    } else {
      cells[i]->DropToParent();
    }
  }
}

void BlockParent::ShowScoreText() {
  std::vector<BlockChild*> cells = Cells();
  if (cells.empty()) return;
  Vec3 sum{};
  for (BlockChild* cell : cells) sum = sum + cell->transform().position();
  const float n = static_cast<float>(cells.size());
  if (ScoreController* score = ScoreController::Instance()) {
    score->CreateScoreText({sum.x / n, sum.y / n, 0},
                           static_cast<int>(cells.size()) * score->scorePerBlockDrop);
  }
}

// The order matters: the piece leaves the waiting list first, so the game-over test inside
// CheckingBoardFillStatus looks at the remaining pieces, and the spawner's callback finds the list
// empty after the last one and deals again.
void BlockParent::OnLastChildBlockDroped() {
  if (BoardManager* board = BoardManager::Instance()) board->DisableAllNodeFaces();
  if (BlockSpawnManager* spawner = BlockSpawnManager::Instance()) spawner->RemoveBlockParent(this);
  if (BoardManager* board = BoardManager::Instance()) board->CheckingBoardFillStatus();
  TriggerEventOnBlockDroped(true);
  EventManager::Instance()->TriggerEvent(SGameBlockPuzzle::OnBlockDroped{});
  ::Destroy(gameObject());
}

void BlockParent::TriggerEventOnBlockDroped(bool success) {
  Handle<BlockParent> self(this);
  // A copy: a callback may deal a new set and so change what listens.
  auto callbacks = OnBlockDroped;
  for (auto& callback : callbacks) {
    // self is tested before each call, since an earlier callback may have destroyed the piece.
    if (callback && self) callback(this, success);
  }
  if (!self) return;
  if (!success) {
    BackToHolder();
  } else {
    BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundDropBlock);
  }
}

// Position and scale glide back over kBackDuration, the depth returning from -5 to 0; cell size
// and drawing order switch at once.
void BlockParent::BackToHolder() {
  Tweens::Move(gameObject(), {OriginPosition.x, OriginPosition.y, 0}, kBackDuration)
      .SetEase(Ease::Linear);
  Tweens::Scale(gameObject(), Vec3{OriginScale.x, OriginScale.y, 1}, kBackDuration)
      .SetEase(Ease::Linear);
  ScaleChild(1);
  SetCellsOrder(BlockChild::kOrderWaiting);
  if (BoardManager* board = BoardManager::Instance()) board->DisableAllNodeFaces();
}

void BlockParent::CheckBlockStatus() {
  BoardManager* board = BoardManager::Instance();
  // Tests board offsets, not places on screen, so it works while the piece waits in its holder.
  // Without a board the piece turns grey.
  if (board && board->CanThisBlockDropToBoard(GetBlockChildsForCheckingDrop())) {
    ChangeChildFaceToOrigin();
  } else {
    ChangeChildFaceToGray();
  }
}

std::vector<BlockChild*> BlockParent::GetBlockChildsForCheckingDrop() const {
  std::vector<BlockChild*> cells;
  for (const Handle<GameObject>& object : blockChilds) {
    if (!object) continue;
    if (auto* cell = object->GetComponent<BlockChild>()) cells.push_back(cell);
  }
  return cells;
}

void BlockParent::ChangeChildFaceToGray() {
  for (BlockChild* cell : Cells()) cell->ChangeToGameOverSprite();
}

void BlockParent::ChangeChildFaceToOrigin() {
  for (BlockChild* cell : Cells()) cell->ChangeToOriginFace();
}

void BlockParent::SetCellsOrder(int order) {
  for (BlockChild* cell : Cells()) cell->SetSortingOrder(order);
}

}  // namespace SGameBlockPuzzle
