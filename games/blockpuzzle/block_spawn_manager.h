#pragma once
// Deals the pieces: a set of one piece per holder, the first one fitting the board where a
// few draws find such a piece, and a fresh set once every waiting piece has been placed.

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/blockpuzzle/board_position.h"

namespace SGameBlockPuzzle {

class BlockHolder;
class BlockParent;

class BlockSpawnManager : public SingletonMono<BlockSpawnManager> {
 public:
  std::vector<Handle<BlockHolder>> blockHolders;  // slot order; slot 0 is the favoured one
  std::vector<std::string> blockTemplates;        // draws are uniform over this list
  float blockShowScaleValue = 0.5f;
  std::vector<Handle<BlockParent>> BlockParents;  // waiting pieces, in dealing order

  static constexpr int kDropableTries = 30;

  void CreateBlocks();
  void ClearBlock();
  void CreateBlock(BlockHolder* holder, bool dropable);
  std::string GetDropableBlock();
  std::string GetTemplateBlock() const;
  void OnBlockDroped(BlockParent* piece, bool success);
  void CreateThreeNewBlocks();
  // The piece has been placed: it no longer waits.
  void RemoveBlockParent(BlockParent* piece);
  // Cell offsets of a template (read once, then kept).
  const std::vector<BoardPosition>& TemplateOffsets(const std::string& name);

 private:
  std::map<std::string, std::vector<BoardPosition>> offsets_;
};

}  // namespace SGameBlockPuzzle
