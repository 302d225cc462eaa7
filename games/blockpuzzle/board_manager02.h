#pragma once
// The board laid out as BoardManager does, but the two alternating looks are sprites set on
// the nodes instead of tints.

#include <array>

#include "games/blockpuzzle/board_manager.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class BoardManager02 : public BoardManager {
 public:
  std::array<SpritePtr, 2> boardFaces;

  void CreateBoard() override { BoardManager::CreateBoard(); }

 protected:
  void StyleNode(GameObject* node, bool second) override;
};

}  // namespace SGameBlockPuzzle
