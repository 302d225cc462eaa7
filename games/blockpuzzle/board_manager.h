#pragma once
// The board grid: layout of the nodes, world point <-> (row, column), occupancy, whether a
// piece fits anywhere, the line check after each drop with the staggered destruction of the
// cleared cells, and the hand-over to the game flow when no waiting piece fits.

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/blockpuzzle/board_position.h"
#include "platform/engine/math.h"
#include "platform/engine/sequence.h"

namespace SGameBlockPuzzle {

class BlockChild;
class BoardNode;

class BoardManager : public SingletonMono<BoardManager> {
 public:
  Handle<GameObject> boardParent;  // parent of all nodes; its position is node (0, 0)
  Handle<GameObject> board;        // the whole board, shown and hidden as one
  float BoardScaleValue = 0.95f;   // piece cells scale their own size by this
  std::string nodeTemplate;        // a sprite with a BoardNode
  int totalColumns = 5;
  int totalRows = 5;
  float spacePerNode = 0.5f;
  float nodeScale = 0.3f;
  std::array<Color, 2> colors{Color::White(), Color::White()};
  std::vector<Handle<GameObject>> boardGrid;  // index column + row * totalColumns
  float nodeWidth = 0;
  float nodeHeight = 0;
  std::vector<BoardPosition> cacheBoardPositions;  // resolved since the last line check

  virtual void CreateBoard();
  void CacheNodeSize();
  Vec2 GetNodeSpawnPosition(int row, int column);
  BoardPosition GetBoardPosition(float x, float y);
  BoardNode* GetBoardNode(float x, float y);
  BoardNode* GetBoardNode(int row, int column);
  // Whether a piece with these cell offsets fits somewhere on the board as it is now.
  bool CanThisBlockDropToBoard(const std::vector<BlockChild*>& cells);
  bool CanThisBlockDropToBoard(const std::vector<BoardPosition>& offsets);
  // Whether none of the waiting pieces fits (false when none waits).
  bool IsGameOver();
  void CheckingBoardFillStatus();
  void ClearCacheBoardPosition() { cacheBoardPositions.clear(); }
  void RefreshBoard();
  void SetActiveBoard(bool enable);
  void MakeGameOverBoard();
  void DisableAllNodeFaces();
  void DisableAllNodeFacesOverLay();
  std::vector<BoardNode*> GetAllBoardNodesOnRow(int row);
  std::vector<BoardNode*> GetAllBoardNodesOnColumn(int column);
  // Fades out the cleared cells in chunks of eight that run side by side.
  void DestroyBlocks(const std::vector<BlockChild*>& cells);

  static constexpr int kDestroyChunkSize = 8;
  static constexpr float kDestroyStepSeconds = 0.05f;

 protected:
  void Awake() override { CacheNodeSize(); }
  // The tint or sprite of one node; `second` picks the other of the two looks.
  virtual void StyleNode(GameObject* node, bool second);
  // Sets up a created node; false when it is not a usable node.
  virtual bool PlaceNode(GameObject* node, int row, int column);
  std::vector<BoardNode*> AllNodes();

 private:
  Sequence DestroyChunk(std::vector<Handle<BlockChild>> cells);
};

}  // namespace SGameBlockPuzzle
