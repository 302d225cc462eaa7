/*
 * Plays the block puzzle by itself through the same drag and drop calls a finger would cause.
 * Choose copies the board's occupancy into a plain grid, tries each waiting piece at each anchor
 * on a copy of it, and ranks the results by lines cleared, then by room left. Play carries the
 * chosen move out on the real board and steps the engine until the piece is gone. PlayGame repeats
 * the two from a fresh deal, so the board, spawner and score controller of the scene are the
 * shared state throughout.
 */
#include "games/blockpuzzle/greedy_player.h"

#include <array>

#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/score_controller.h"
#include "platform/engine/engine.h"

namespace SGameBlockPuzzle {

namespace {

// Bounds the fixed-size grid, which can then be copied by value for each trial without allocating.
// Rows and columns past 16 are left out of both the snapshot and the search.
constexpr int kMaxSide = 16;
using Grid = std::array<std::array<bool, kMaxSide>, kMaxSide>;

Grid Snapshot(BoardManager& board) {
  Grid grid{};
  for (int r = 0; r < board.totalRows && r < kMaxSide; ++r) {
    for (int c = 0; c < board.totalColumns && c < kMaxSide; ++c) {
      BoardNode* node = board.GetBoardNode(r, c);
      // A missing node reads as an empty cell.
      grid[r][c] = node && node->IsContainChild();
    }
  }
  return grid;
}

bool Fits(const Grid& grid, int rows, int columns, const std::vector<BoardPosition>& cells, int r,
          int c) {
  for (const BoardPosition& p : cells) {
    const int rr = r + p.row, cc = c + p.column;
    // The bounds tests must stay ahead of grid[rr][cc], as the short circuit is what keeps the
    // index inside the array.
    if (rr < 0 || cc < 0 || rr >= rows || cc >= columns || grid[rr][cc]) return false;
  }
  return true;
}

// Places the cells and clears full lines; returns the lines cleared.
int Place(Grid& grid, int rows, int columns, const std::vector<BoardPosition>& cells, int r,
          int c) {
  for (const BoardPosition& p : cells) grid[r + p.row][c + p.column] = true;
  // Full rows and columns are both collected before anything is cleared. If a piece completes row
  // 2 and column 5, clearing the row first would empty their shared cell and the column would no
  // longer count; this way the result is 2.
  std::vector<int> fullRows, fullColumns;
  for (int i = 0; i < rows; ++i) {
    bool full = true;
    for (int j = 0; j < columns && full; ++j) full = grid[i][j];
    if (full) fullRows.push_back(i);
  }
  for (int j = 0; j < columns; ++j) {
    bool full = true;
    for (int i = 0; i < rows && full; ++i) full = grid[i][j];
    if (full) fullColumns.push_back(j);
  }
  for (int i : fullRows)
    for (int j = 0; j < columns; ++j) grid[i][j] = false;
  for (int j : fullColumns)
    for (int i = 0; i < rows; ++i) grid[i][j] = false;
  return static_cast<int>(fullRows.size() + fullColumns.size());
}

// Room for the hardest shapes: anchors where a 3 x 3 square or a bar of five still fits.
int Room(const Grid& grid, int rows, int columns) {
  static const std::vector<BoardPosition> square = [] {
    std::vector<BoardPosition> cells;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) cells.push_back({r, c});
    return cells;
  }();
  static const std::vector<BoardPosition> across = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
  static const std::vector<BoardPosition> down = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  int room = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Fits counts as 0 or 1, and a square anchor weighs three times a bar anchor. An empty 8 by
      // 8 grid has 36 square anchors and 32 for each bar, so its room is 108 + 32 + 32 = 172.
      room += 3 * Fits(grid, rows, columns, square, r, c);
      room += Fits(grid, rows, columns, across, r, c) + Fits(grid, rows, columns, down, r, c);
    }
  }
  return room;
}

}  // namespace

GreedyPlayer::Move GreedyPlayer::Choose() const {
  Move best;
  BoardManager* board = BoardManager::Instance();
  BlockSpawnManager* spawner = BlockSpawnManager::Instance();
  if (!board || !spawner) return best;
  const int rows = std::min(board->totalRows, kMaxSide);
  const int columns = std::min(board->totalColumns, kMaxSide);
  const Grid grid = Snapshot(*board);
  for (const Handle<BlockParent>& handle : spawner->BlockParents) {
    BlockParent* piece = handle.get();
    // Pieces that have already been dropped may still be listed while they land, and must not be
    // played twice.
    if (!piece || piece->IsDropSuccess) continue;
    std::vector<BoardPosition> cells;
    for (BlockChild* cell : piece->GetBlockChildsForCheckingDrop()) {
      cells.push_back(cell->boardPosition);
    }
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        if (!Fits(grid, rows, columns, cells, r, c)) continue;
        Grid after = grid;
        const int lines = Place(after, rows, columns, cells, r, c);
        // Fewer lines can never win, so the costly Room scan is skipped for them.
        if (lines < best.lines) continue;
        const int room = Room(after, rows, columns);
        // After the test above, the room comparison only decides between equal line counts. One
        // line with room 40 beats no line with room 90, and one line with room 55 then beats that.
        // On a full tie the earlier candidate stays. Both values start at -1, so the first fit is
        // taken even if it clears nothing and leaves no room.
        if (lines > best.lines || room > best.room) best = {piece, {r, c}, lines, room};
      }
    }
  }
  return best;
}

bool GreedyPlayer::Play(const Move& move) {
  BoardManager* board = BoardManager::Instance();
  if (!move.piece || !board) return false;
  // The handle turns empty when the piece is destroyed, which the raw pointer in the move cannot
  // show once frames are stepped.
  Handle<BlockParent> piece(move.piece);
  move.piece->PrepareForDrag();
  // The piece's offset (0, 0) over the anchor's node, as a finger would hold it.
  const Vec2 at = board->GetNodeSpawnPosition(move.anchor.row, move.anchor.column);
  move.piece->FollowMouse({at.x, at.y - move.piece->blockFolowDistanceY});
  move.piece->Drop();
  if (!move.piece->IsDropSuccess) return false;
  // Landing takes the cells' flight; the piece goes once its last cell is down.
  for (int frame = 0; frame < 120 && piece; ++frame) engine_.Step();
  return !piece;
}

GreedyPlayer::Result GreedyPlayer::PlayGame(int maxMoves) {
  Result result;
  BoardManager* board = BoardManager::Instance();
  BlockSpawnManager* spawner = BlockSpawnManager::Instance();
  ScoreController* score = ScoreController::Instance();
  if (!board || !spawner) return result;
  board->RefreshBoard();
  if (score) score->RefreshScore();
  spawner->CreateBlocks();
  // Lets the fades of the emptied board run out before the first move; with a duration of 1.5 this
  // steps 1.6 seconds.
  engine_.StepSeconds(GameController::BlockDestroyDuration() + 0.1);
  if (score) score->RefreshScore();  // the emptying pays nothing, but be sure
  while (result.moves < maxMoves) {
    const Move move = Choose();
    if (!move.piece || !Play(move)) break;
    ++result.moves;
  }
  // The last fades end and pay.
  engine_.StepSeconds(GameController::BlockDestroyDuration() + 0.1);
  result.score = score ? score->TotalScore() : 0;
  return result;
}

}  // namespace SGameBlockPuzzle
