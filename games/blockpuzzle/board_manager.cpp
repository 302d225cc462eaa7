/*
 * Lays out the grid of nodes, turns world points into board positions, tests where shapes fit and
 * clears full lines. A lookup by world point also records its position in cacheBoardPositions, and
 * after a drop CheckingBoardFillStatus tests just the rows and columns recorded there. That check
 * frees the nodes, starts the cells' staggered destruction and ends by reporting whether a waiting
 * piece can still be placed. CreateBoard has to come first, since it fills the grid and measures
 * the node size.
 */
#include "games/blockpuzzle/board_manager.h"

#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "core/event_manager.h"
#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/score_controller.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/render/sprite_renderer.h"

namespace SGameBlockPuzzle {

namespace {

// Nearest integer, halves to even (the default rounding mode).
int RoundHalfEven(float value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// Measures a throwaway node. With a 1.2 unit sprite, scale 0.5 and spacing 0.06 the pitch is 0.66,
// the same as the piece templates use; lookups divide by it.
void BoardManager::CacheNodeSize() {
  Vec2 size{};
  if (!nodeTemplate.empty()) {
    if (auto node = Templates::Build(nodeTemplate)) {
      if (auto* renderer = node->GetComponent<SpriteRenderer>()) {
        const UiRect bounds = renderer->LocalBounds();
        size = {bounds.width, bounds.height};
      }
    }
  }
  nodeWidth = size.x * nodeScale + spacePerNode;
  nodeHeight = size.y * nodeScale + spacePerNode;
}

void BoardManager::StyleNode(GameObject* node, bool second) {
  if (auto* renderer = node->GetComponent<SpriteRenderer>()) renderer->color = colors[second];
}

bool BoardManager::PlaceNode(GameObject* node, int row, int column) {
  auto* boardNode = node->GetComponent<BoardNode>();
  if (!boardNode) return false;
  boardNode->boardPosition = {row, column};
  return true;
}

void BoardManager::CreateBoard() {
  GameObject* parent = boardParent.get();
  if (!parent) {
    Log::Error("BoardManager: no board parent, board not laid out");
    return;
  }
  while (!parent->children().empty()) DestroyImmediate(parent->children().back().get());
  boardGrid.assign(static_cast<size_t>(std::max(0, totalColumns * totalRows)), {});
  CacheNodeSize();
  const Vec3 origin = parent->transform().position();
  // Colours alternate down a column, and the extra flip after it offsets the next one. With 8 rows
  // a column runs from true to false, the flip restores true, and the next column starts with
  // false, which gives a checkerboard for an even number of rows.
  bool flag = false;
  for (int column = 0; column < totalColumns; ++column) {
    for (int row = 0; row < totalRows; ++row) {
      flag = !flag;
      GameObject* node = Templates::Instantiate(nodeTemplate, parent);
      // The slot keeps its empty handle, which GetBoardNode reports as null.
      if (!node) continue;
      node->transform().SetLocalScale(nodeScale);
      node->transform().SetPosition({origin.x + nodeWidth * static_cast<float>(column),
                                     origin.y - nodeHeight * static_cast<float>(row), origin.z});
      StyleNode(node, flag);
      PlaceNode(node, row, column);
      // Row by row: with 8 columns, row 2 and column 3 land at index 19. GetBoardNode uses the
      // same formula.
      boardGrid[static_cast<size_t>(column + row * totalColumns)] = node;
    }
    flag = !flag;
  }
}

Vec2 BoardManager::GetNodeSpawnPosition(int row, int column) {
  const Vec3 origin = boardParent ? boardParent->transform().position() : Vec3{};
  return {origin.x + nodeWidth * static_cast<float>(column),
          origin.y - nodeHeight * static_cast<float>(row)};
}

BoardPosition BoardManager::GetBoardPosition(float x, float y) {
  const Vec3 origin = boardParent ? boardParent->transform().position() : Vec3{};
  BoardPosition position;
  // Half a cell or more above the first row gives -1. The rest rounds to the nearest row, so with
  // height 0.66 a point 1.4 below the origin gives 2.12 and row 2. There is no upper limit here;
  // GetBoardNode turns away rows past the end.
  position.row =
      origin.y <= y - nodeHeight / 2 ? -1 : std::abs(RoundHalfEven((origin.y - y) / nodeHeight));
  // x grows to the right, so the difference is negative inside the board and abs makes it a
  // column.
  position.column =
      origin.x >= x + nodeWidth / 2 ? -1 : std::abs(RoundHalfEven((origin.x - x) / nodeWidth));
  // Recorded even when outside the board; CheckingBoardFillStatus filters those out.
  cacheBoardPositions.push_back(position);
  return position;
}

BoardNode* BoardManager::GetBoardNode(float x, float y) {
  const BoardPosition p = GetBoardPosition(x, y);
  return GetBoardNode(p.row, p.column);
}

BoardNode* BoardManager::GetBoardNode(int row, int column) {
  if (row < 0 || column < 0 || row >= totalRows || column >= totalColumns) return nullptr;
  const size_t index = static_cast<size_t>(column + row * totalColumns);
  if (index >= boardGrid.size()) return nullptr;
  GameObject* node = boardGrid[index].get();
  return node ? node->GetComponent<BoardNode>() : nullptr;
}

bool BoardManager::CanThisBlockDropToBoard(const std::vector<BlockChild*>& cells) {
  std::vector<BoardPosition> offsets;
  offsets.reserve(cells.size());
  for (BlockChild* cell : cells) {
    if (cell) offsets.push_back(cell->boardPosition);
  }
  return CanThisBlockDropToBoard(offsets);
}

// Tries the shape unrotated with its anchor on each board position and stops at the first fit. It
// goes through the row and column lookup, which records nothing in cacheBoardPositions.
bool BoardManager::CanThisBlockDropToBoard(const std::vector<BoardPosition>& offsets) {
  for (int i = 0; i < totalRows; ++i) {
    for (int j = 0; j < totalColumns; ++j) {
      bool fits = true;
      for (const BoardPosition& offset : offsets) {
        BoardNode* node = GetBoardNode(i + offset.row, j + offset.column);
        if (!node || node->IsContainChild()) {
          fits = false;
          break;
        }
      }
      if (fits) return true;
    }
  }
  return false;
}

bool BoardManager::IsGameOver() {
  BlockSpawnManager* spawner = BlockSpawnManager::Instance();
  if (!spawner) return false;
  bool anyWaiting = false;
  for (const Handle<BlockParent>& piece : spawner->BlockParents) {
    if (!piece) continue;
    anyWaiting = true;
    if (CanThisBlockDropToBoard(piece->GetBlockChildsForCheckingDrop())) return false;
  }
  // With no piece waiting the answer is false, because a fresh set is about to be dealt.
  return anyWaiting;
}

// Full lines are gathered before any node is cleared, so a cell where a full row and a full column
// cross counts for both. The sets keep it from being listed twice: on an 8 x 8 board such a cross
// yields 15 cells, not 16.
void BoardManager::CheckingBoardFillStatus() {
  std::vector<BlockChild*> cells;
  std::vector<BoardNode*> nodes;
  std::unordered_set<const BlockChild*> seenCells;
  std::unordered_set<const BoardNode*> seenNodes;
  auto collect = [&](const std::vector<BoardNode*>& line, int expected) {
    // A line with a missing node is shorter than expected and does not count as full.
    if (static_cast<int>(line.size()) != expected || expected == 0) return;
    for (BoardNode* node : line) {
      if (!node->IsContainChild()) return;
    }
    for (BoardNode* node : line) {
      auto* cell = node->childContain->GetComponent<BlockChild>();
      if (cell && seenCells.insert(cell).second) cells.push_back(cell);
      if (seenNodes.insert(node).second) nodes.push_back(node);
    }
  };
  for (const BoardPosition& p : cacheBoardPositions) {
    if (p.column >= 0 && p.column < totalColumns) {
      collect(GetAllBoardNodesOnColumn(p.column), totalRows);
    }
    if (p.row >= 0 && p.row < totalRows) collect(GetAllBoardNodesOnRow(p.row), totalColumns);
  }
  // Nodes are cleared before the game-over test below, so it sees the room just won although the
  // cells take a while to disappear.
  for (BoardNode* node : nodes) node->ClearNode();
  cacheBoardPositions.clear();
  DestroyBlocks(cells);
  if (IsGameOver()) {
    if (GameController* controller = GameController::Instance()) {
      controller->ActiveGameOver();
    } else {
      // The board alone (tools, benchmarks): only the pieces hear of it.
      EventManager::Instance()->TriggerEvent(OnOutOfMove{});
    }
  } else {
    EventManager::Instance()->TriggerEvent(OnCheckedGameOver{});
  }
}

void BoardManager::DestroyBlocks(const std::vector<BlockChild*>& cells) {
  if (cells.empty()) return;
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundExpNormal);
  if (ScoreController* score = ScoreController::Instance()) score->ShowDestroyScoreText(cells);
  if (BlockPuzzle_MoneyManager* money = BlockPuzzle_MoneyManager::Instance()) {
    money->AddMoneyDestroyBlock(static_cast<int>(cells.size()));
  }
  // Chunks start together and each works through its own cells, so a big clear does not take
  // proportionally longer. With a chunk size of 5, 12 cells would split into 5, 5 and 2.
  for (size_t start = 0; start < cells.size(); start += kDestroyChunkSize) {
    std::vector<Handle<BlockChild>> chunk;
    for (size_t i = start; i < cells.size() && i < start + kDestroyChunkSize; ++i) {
      chunk.emplace_back(cells[i]);
    }
    StartSequence(DestroyChunk(std::move(chunk)));
  }
}

// Takes the handles by value, since the sequence outlives the caller's list, and looks at each one
// when its turn comes, as a cell may have gone during the waits.
Sequence BoardManager::DestroyChunk(std::vector<Handle<BlockChild>> cells) {
  for (Handle<BlockChild>& cell : cells) {
    if (BlockChild* alive = cell.get())
      alive->Destroy(GameController::BlockDestroyDuration(), true);
    co_await WaitForSeconds(kDestroyStepSeconds);
  }
}

std::vector<BoardNode*> BoardManager::AllNodes() {
  std::vector<BoardNode*> nodes;
  for (const Handle<GameObject>& object : boardGrid) {
    if (object) {
      if (auto* node = object->GetComponent<BoardNode>()) nodes.push_back(node);
    }
  }
  return nodes;
}

void BoardManager::RefreshBoard() {
  // The board is emptied before the event, so listeners find it already cleared.
  for (BoardNode* node : AllNodes()) node->RemoveChild();
  EventManager::Instance()->TriggerEvent(OnBoardRefresh{});
}

void BoardManager::SetActiveBoard(bool enable) {
  if (board) board->SetActive(enable);
}

void BoardManager::MakeGameOverBoard() {
  for (BoardNode* node : AllNodes()) node->MakeChildFaceGameOver();
}

void BoardManager::DisableAllNodeFaces() {
  for (BoardNode* node : AllNodes()) node->SetActiveFace(false);
}

void BoardManager::DisableAllNodeFacesOverLay() {
  for (BoardNode* node : AllNodes()) node->SetActiveFaceOverLay(false);
}

// Missing nodes are left out rather than returned as null, so callers compare the length with
// totalColumns to spot a gap; the column version works likewise with totalRows.
std::vector<BoardNode*> BoardManager::GetAllBoardNodesOnRow(int row) {
  std::vector<BoardNode*> nodes;
  for (int column = 0; column < totalColumns; ++column) {
    if (BoardNode* node = GetBoardNode(row, column)) nodes.push_back(node);
  }
  return nodes;
}

std::vector<BoardNode*> BoardManager::GetAllBoardNodesOnColumn(int column) {
  std::vector<BoardNode*> nodes;
  for (int row = 0; row < totalRows; ++row) {
    if (BoardNode* node = GetBoardNode(row, column)) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace SGameBlockPuzzle
