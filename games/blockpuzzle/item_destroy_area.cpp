/*
 * Finds the board nodes a dragged destroy item would hit, highlights them, and destroys their
 * cells when the item is used. CheckBoardNode rebuilds boardNodes on each update, and ActiveItem
 * acts on the list as the last check left it. The row and cross variants swap in their own choice
 * of nodes and sound, and spread effects over the nodes in place of the single central one.
 * ActiveItem ends by destroying the area's own game object, so it is a one-time call.
 */
#include "games/blockpuzzle/item_destroy_area.h"

#include <cmath>

#include "core/event_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/effect_spawner.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/physics2d/box_collider_2d.h"

namespace SGameBlockPuzzle {

namespace {

constexpr size_t kEffectChunk = 8;

// Half-size of a node's collider in world units.
Vec2 NodeHalfExtent(BoardNode* node) {
  Vec2 size{0.6f, 0.6f};
  // Without a box collider the node counts as 0.6 by 0.6, which gives a half-size of 0.3. The
  // scale is taken as an absolute value so that a mirrored node does not get a negative size.
  if (auto* box = node->GetComponent<BoxCollider2D>()) {
    const Vec3 scale = node->transform().lossyScale();
    size = {box->size.x * std::abs(scale.x), box->size.y * std::abs(scale.y)};
  }
  return {size.x / 2, size.y / 2};
}

}  // namespace

void ItemDestroyArea::ClearPreview() {
  boardNodes.clear();
  // Switches the overlay off across the board, so the new list has to be highlighted again by
  // ShowPreview afterwards.
  if (BoardManager* board = BoardManager::Instance()) board->DisableAllNodeFacesOverLay();
}

void ItemDestroyArea::ShowPreview() {
  for (Handle<BoardNode>& node : boardNodes) {
    if (node) node->SetActiveFaceOverLay(true);
  }
}

BoardNode* ItemDestroyArea::GetBoardNodeOnCurrentPosition() {
  BoardManager* board = BoardManager::Instance();
  if (!board) return nullptr;
  const Vec3 at = transform().position();
  BoardNode* node = board->GetBoardNode(at.x, at.y);
  board->ClearCacheBoardPosition();  // a lookup, not a landing
  return node;
}

void ItemDestroyArea::CheckBoardNode() {
  ClearPreview();
  BoardNode* centre = GetBoardNodeOnCurrentPosition();
  BoardManager* board = BoardManager::Instance();
  // Away from the board there is no centre node and boardNodes stays empty, which later makes
  // ActiveItem spend nothing.
  if (!centre || !board) return;
  const Vec3 c = centre->transform().position();
  const Vec2 half{areaSize.x / 2, areaSize.y / 2};
  for (int row = 0; row < board->totalRows; ++row) {
    for (int column = 0; column < board->totalColumns; ++column) {
      BoardNode* node = board->GetBoardNode(row, column);
      if (!node) continue;
      const Vec3 p = node->transform().position();
      const Vec2 h = NodeHalfExtent(node);
      // Two boxes overlap when their centres are closer than the sum of their half-sizes on both
      // axes. With an area of 1.3 and a node of 0.6 the limit is 0.65 + 0.3 = 0.95, so a node 0.6
      // away is hit and one 1.2 away is not. Boxes that merely touch do not count.
      if (std::abs(p.x - c.x) < half.x + h.x && std::abs(p.y - c.y) < half.y + h.y) {
        boardNodes.emplace_back(node);
      }
    }
  }
  ShowPreview();
}

void ItemDestroyArea::ActiveItem(std::function<void()> onSuccess) {
  if (BoardManager* board = BoardManager::Instance()) board->DisableAllNodeFacesOverLay();
  std::erase_if(boardNodes, [](const Handle<BoardNode>& n) { return !n; });
  // Having nodes in reach is enough to spend the item, even if they hold no cells; only the money
  // bonus depends on cells destroyed. With no node in reach the sound still plays and the area
  // still goes, but onSuccess is not called.
  if (!boardNodes.empty()) {
    if (onSuccess) onSuccess();
    SpawnEffect();
    const int destroyed = DestroyBlocks();
    // Must follow DestroyBlocks, because the game screen answers this event by asking the board
    // whether the game is still over.
    EventManager::Instance()->TriggerEvent(OnActiveDestroyItem{});
    if (destroyed > 0) {
      if (BlockPuzzle_MoneyManager* money = BlockPuzzle_MoneyManager::Instance()) {
        money->AddMoneyDestroyBlock(destroyed);
      }
    }
  }
  PlaySoundEffect();
  ::Destroy(gameObject());
}

int ItemDestroyArea::DestroyBlocks() {
  int count = 0;
  for (Handle<BoardNode>& node : boardNodes) {
    if (node && node->IsContainChild()) {
      node->DestroyChild();
      ++count;
    }
  }
  return count;
}

void ItemDestroyArea::PlaySoundEffect() {
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundExpBomb);
}

void ItemDestroyArea::SpawnEffect() {
  EffectSpawner::Spawn(expEffectType, transform().position());
}

void ItemDestroyArea::SpawnEffects() {
  EffectSpawner* spawner = EffectSpawner::Instance();
  if (!spawner || boardNodes.empty()) return;
  // A quarter of the fade time: 0.375 seconds for a duration of 1.5.
  const float interval = GameController::BlockDestroyDuration() * 0.25f;
  std::vector<Vec3> chunk;
  for (size_t i = 0; i < boardNodes.size(); ++i) {
    if (boardNodes[i]) chunk.push_back(boardNodes[i]->transform().position());
    // Sends a group when it reaches eight positions or the list ends, so 19 nodes go out as 8, 8
    // and 3. The index test also covers a last node that has gone, which would otherwise leave a
    // partial group unsent.
    if (chunk.size() == kEffectChunk || i + 1 == boardNodes.size()) {
      spawner->SpawnEffects(expEffectType, std::move(chunk), interval);
      // A moved-from vector has no guaranteed content, so it is cleared before it is filled again.
      chunk.clear();
    }
  }
}

void ItemDestroyRow::CheckBoardNode() {
  ClearPreview();
  BoardNode* centre = GetBoardNodeOnCurrentPosition();
  BoardManager* board = BoardManager::Instance();
  if (!centre || !board) return;
  for (BoardNode* node : board->GetAllBoardNodesOnRow(centre->boardPosition.row)) {
    boardNodes.emplace_back(node);
  }
  ShowPreview();
}

void ItemDestroyRow::ActiveItem(std::function<void()> onSuccess) {
  // Positions are handed over as copies before the base call destroys the cells and this area. The
  // base call adds no effect of its own, since SpawnEffect is empty here.
  SpawnEffects();
  ItemDestroyArea::ActiveItem(std::move(onSuccess));
}

void ItemDestroyRow::PlaySoundEffect() {
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundDynamite);
}

// Takes the row and the column through the centre node. On a 10 by 10 board that makes 10 + 9 = 19
// nodes; listing the crossing twice would put two effects on it.
void ItemDestroyCrossLine::CheckBoardNode() {
  ClearPreview();
  BoardNode* centre = GetBoardNodeOnCurrentPosition();
  BoardManager* board = BoardManager::Instance();
  if (!centre || !board) return;
  for (BoardNode* node : board->GetAllBoardNodesOnRow(centre->boardPosition.row)) {
    boardNodes.emplace_back(node);
  }
  // The crossing node is in the row already.
  for (BoardNode* node : board->GetAllBoardNodesOnColumn(centre->boardPosition.column)) {
    if (node != centre) boardNodes.emplace_back(node);
  }
  ShowPreview();
}

void ItemDestroyCrossLine::ActiveItem(std::function<void()> onSuccess) {
  SpawnEffects();
  ItemDestroyArea::ActiveItem(std::move(onSuccess));
}

void ItemDestroyCrossLine::PlaySoundEffect() {
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundElectric);
}

}  // namespace SGameBlockPuzzle
