// The shipped catalogue "blockout/0": every level reads as the game reads it, its hint is a
// legal solution under the game's rules, and no solution is shorter.

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/assets/asset_locator.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/level_entity.h"
#include "tools/unblock/solver.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

// Reads the shipped level text and takes it through the game's own parser line by line, turning
// the pieces of each level into a SolverPuzzle. The stored hint is replayed on that puzzle, and
// its length is compared with a fresh shortest search. Board size, move count and a set of
// position keys carry over from line to line, so order and uniqueness are checked across the whole
// catalogue. The second test checks ReplaySteps on a small hand-made board, because the catalogue
// test relies on its verdict.
std::string ShippedText() {
  std::ifstream in(AssetLocator::Path("levels/blockout/0.txt"), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The level as the game's parser gives it, in the solver's terms.
SolverPuzzle AsGameReadsIt(const nlohmann::json& level, const LevelEntity& entity) {
  SolverPuzzle puzzle;
  puzzle.width = JsonInt(level, "w");
  puzzle.height = JsonInt(level, "h");
  puzzle.exitX = JsonInt(level["e"], "x");
  puzzle.exitY = JsonInt(level["e"], "y");
  // Blocks keep the order of entity.pieces, so a hint's blockIndex means the same block in the
  // puzzle, and the key block stays block 0.
  for (const Piece& p : entity.pieces) puzzle.blocks.push_back({p._x, p._y, p._w, p._h});
  return puzzle;
}

TEST(CatalogueTest, EveryHintIsAShortestSolutionOfItsLevel) {
  const std::string text = ShippedText();
  ASSERT_FALSE(text.empty());
  // SplitCatalogue counts a trailing line feed as one more, empty line, which would then be a
  // level that does not parse.
  EXPECT_NE(text.back(), '\n');
  const std::vector<std::string> lines = UnBlock_GameManager::SplitCatalogue(text);
  ASSERT_GE(lines.size(), 1000u);

  std::set<std::string> positions;
  // The smallest allowed width and zero moves let the first level pass both order checks.
  int previousWidth = 4, previousMoves = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    // With exceptions off, a bad line gives a discarded value, which is no object, so the failure
    // is reported with the level's number instead of as a throw.
    const nlohmann::json level = nlohmann::json::parse(lines[n], nullptr, false);
    ASSERT_TRUE(level.is_object());
    const LevelEntity entity = LevelEntity::Parse(level);
    const SolverPuzzle puzzle = AsGameReadsIt(level, entity);
    ASSERT_TRUE(puzzle.width >= 4 && puzzle.width <= 6 && puzzle.height == puzzle.width);
    ASSERT_FALSE(entity.pieces.empty());
    ASSERT_EQ(LevelEntity::KindOf(0, entity.pieces[0]._w, entity.pieces[0]._h), 1);
    ASSERT_TRUE(IsValidLayout(puzzle));
    ASSERT_EQ(entity.Fault(puzzle.width, puzzle.height), "");
    ASSERT_FALSE(entity.hints.empty());

    std::vector<SolverStep> steps;
    for (const Hint& h : entity.hints) {
      steps.push_back(
          {h.blockIndex, static_cast<int>(h.gridPosition.x), static_cast<int>(h.gridPosition.y)});
    }
    bool solved = false;
    int failed = -1;
    ASSERT_TRUE(ReplaySteps(puzzle, steps, &solved, &failed)) << "step " << failed;
    ASSERT_TRUE(solved);
    ASSERT_EQ(steps.back().block, 0);
    const SolverResult best = SolveShortest(puzzle);
    ASSERT_TRUE(best.solved);
    // Only the counts are compared, since a level may have several solutions of the same shortest
    // length.
    ASSERT_EQ(steps.size(), best.steps.size());

    // Boards grow 4, 5, 6; within a size the shortest solution never gets shorter.
    ASSERT_GE(puzzle.width, previousWidth);
    if (puzzle.width == previousWidth) {
      ASSERT_GE(static_cast<int>(steps.size()), previousMoves);
    }
    previousWidth = puzzle.width;
    previousMoves = static_cast<int>(steps.size());

    // No position twice, whatever the order of its blocks.
    std::vector<std::string> blocks;
    // Block 0 is left out here because the key below holds its place; its size was already checked
    // to be the key block's.
    for (size_t i = 1; i < puzzle.blocks.size(); ++i) {
      const SolverBlock& b = puzzle.blocks[i];
      blocks.push_back(std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.w) +
                       "," + std::to_string(b.h));
    }
    std::sort(blocks.begin(), blocks.end());
    // A 6-wide board with the key block at 0,3 and one 1x2 at 3,2 gives "6:0,3;3,2,1,2". The exit
    // is not part of it, so two levels that differ only there count as the same position.
    std::string key = std::to_string(puzzle.width) + ":" + std::to_string(puzzle.blocks[0].x) +
                      "," + std::to_string(puzzle.blocks[0].y);
    for (const std::string& b : blocks) key += ";" + b;
    ASSERT_TRUE(positions.insert(key).second) << "same position as an earlier level";
  }
  EXPECT_GE(previousMoves, 30);  // the last levels are hard
}

TEST(CatalogueTest, ReplayRejectsIllegalSteps) {
  SolverPuzzle puzzle;
  // The key block covers columns 0 and 1 of row 3, and the 1x2 covers rows 2 and 3 of column 3, so
  // it stands in the key block's way.
  puzzle.blocks = {{0, 3, 2, 1}, {3, 2, 1, 2}};
  bool solved = false;
  int failed = -1;
  struct Case {
    const char* what;
    std::vector<SolverStep> steps;
  };
  const Case illegal[] = {
      {"through a block", {{0, 4, 3}}},       {"off its axis", {{1, 4, 2}}},
      {"off the board", {{1, 3, 5}}},         {"no such block", {{2, 0, 0}}},
      {"a move of no distance", {{0, 0, 3}}},
  };
  for (const Case& c : illegal) {
    EXPECT_FALSE(ReplaySteps(puzzle, c.steps, &solved, &failed)) << c.what;
  }
  // At row 4 the 1x2 covers rows 4 and 5 and frees row 3, and the key block can then slide to
  // column 4. One step cannot do it, so 2 is also the shortest.
  EXPECT_TRUE(ReplaySteps(puzzle, {{1, 3, 4}, {0, 4, 3}}, &solved, &failed));
  EXPECT_TRUE(solved);
  EXPECT_EQ(SolveShortest(puzzle).steps.size(), 2u);
}

}  // namespace
}  // namespace unblock_test
