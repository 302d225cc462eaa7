/*
 * Deals pieces from randomly drawn templates into the holders and tracks which still wait.
 * CreateBlocks removes the old set and fills the holders, trying for a fitting piece in the first.
 * Each dealt piece gets a callback into this manager, and a successful drop deals again once the
 * waiting list is empty. A placed piece therefore has to leave the list through RemoveBlockParent
 * before its callbacks run.
 */
#include "games/blockpuzzle/block_spawn_manager.h"

#include <algorithm>

#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_holder.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/board_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/templates.h"

namespace SGameBlockPuzzle {

void BlockSpawnManager::CreateBlocks() {
  ClearBlock();
  for (size_t slot = 0; slot < blockHolders.size(); ++slot) {
    if (BlockHolder* holder = blockHolders[slot].get()) CreateBlock(holder, slot == 0);
  }
}

void BlockSpawnManager::ClearBlock() {
  for (Handle<BlockParent>& piece : BlockParents) {
    if (piece) ::Destroy(piece->gameObject());
  }
  BlockParents.clear();
  for (Handle<BlockHolder>& holder : blockHolders) {
    if (holder) holder->BlockParent.reset();
  }
}

std::string BlockSpawnManager::GetTemplateBlock() const {
  if (blockTemplates.empty()) return {};
  return blockTemplates[static_cast<size_t>(
      Random::Range(0, static_cast<int>(blockTemplates.size())))];
}

// Builds a throwaway piece to read the offsets, which are then kept under the template's name. The
// returned reference stays valid as more templates are added, since std::map does not move its
// entries.
const std::vector<BoardPosition>& BlockSpawnManager::TemplateOffsets(const std::string& name) {
  auto found = offsets_.find(name);
  if (found != offsets_.end()) return found->second;
  std::vector<BoardPosition> offsets;
  if (auto piece = Templates::Build(name)) {
    for (const auto& child : piece->children()) {
      if (auto* cell = child->GetComponent<BlockChild>()) offsets.push_back(cell->boardPosition);
    }
  }
  return offsets_[name] = std::move(offsets);
}

// Draws with the normal weights up to kDropableTries times and takes the first template that fits.
// With no hit, or no board, it settles for a plain draw, so the result may not fit.
std::string BlockSpawnManager::GetDropableBlock() {
  BoardManager* board = BoardManager::Instance();
  for (int i = 0; i < kDropableTries; ++i) {
    std::string name = GetTemplateBlock();
    if (board && board->CanThisBlockDropToBoard(TemplateOffsets(name))) return name;
  }
  return GetTemplateBlock();
}

void BlockSpawnManager::CreateBlock(BlockHolder* holder, bool dropable) {
  if (!holder) return;
  const std::string name = dropable ? GetDropableBlock() : GetTemplateBlock();
  if (name.empty()) {
    Log::Error("BlockSpawnManager: no piece templates");
    return;
  }
  GameObject* object = Templates::Instantiate(name);
  if (!object) return;
  auto* piece = object->GetComponent<BlockParent>();
  if (!piece) {
    Log::Error("BlockSpawnManager: template " + name + " holds no piece");
    DestroyImmediate(object);
    return;
  }
  object->SetName(std::to_string(BlockParents.size()));
  // The anchor is the piece's top-left offset; shifting by half the cells' extent centres
  // the piece on its holder.
  const Vec3 at = holder->transform().position();
  // Template columns run to positive x and rows to negative y, so both extents start at 0. Three
  // cells in a row at pitch 0.66 give right = 1.32; at scale 0.5 the piece shifts left by 0.33.
  float right = 0, down = 0;
  for (const auto& child : object->children()) {
    const Vec3 p = child->transform().localPosition();
    right = std::max(right, p.x);
    down = std::min(down, p.y);
  }
  const float s = blockShowScaleValue;
  object->transform().SetPosition({at.x - right * s / 2, at.y - down * s / 2, 0});
  object->transform().SetLocalScale(Vec3{s, s, 1});
  holder->BlockParent = piece;
  Handle<BlockSpawnManager> self(this);
  piece->OnBlockDroped.push_back([self](BlockParent* dropped, bool success) {
    if (BlockSpawnManager* spawner = self.get()) spawner->OnBlockDroped(dropped, success);
  });
  // BackToHolder flies to these values, so they are read after the piece has been placed and
  // scaled.
  const Vec3 p = object->transform().position();
  piece->OriginPosition = {p.x, p.y};
  const Vec3 scale = object->transform().localScale();
  piece->OriginScale = {scale.x, scale.y};
  piece->Init();
  BlockParents.emplace_back(piece);
}

void BlockSpawnManager::OnBlockDroped(BlockParent*, bool success) {
  if (success) CreateThreeNewBlocks();
}

void BlockSpawnManager::CreateThreeNewBlocks() {
  // Handles of destroyed pieces are dropped first, or they would count as waiting and hold up the
  // next set.
  std::erase_if(BlockParents, [](const Handle<BlockParent>& piece) { return !piece; });
  if (BlockParents.empty()) CreateBlocks();
}

void BlockSpawnManager::RemoveBlockParent(BlockParent* piece) {
  std::erase_if(BlockParents,
                [piece](const Handle<BlockParent>& p) { return !p || p.get() == piece; });
}

}  // namespace SGameBlockPuzzle
