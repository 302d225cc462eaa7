#pragma once
// Shortest solutions of unblock levels, by breadth-first search over board states.
//
// The rules are the game's: a block slides along its own axis (vertical for 1x2 and 1x3,
// horizontal for every other size) any distance over free cells, and that counts one move.
// Block 0 is the key block when it is 2x1; the level is solved once its left cell stands at
// column exitX - 2 of row exitY. Used by the level generator, the content test and the
// solver benchmark.

#include <cstdint>
#include <string>
#include <vector>

namespace Game_UnblockSlide {

struct SolverBlock {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct SolverPuzzle {
  int width = 6;
  int height = 6;
  int exitX = 6;
  int exitY = 3;
  std::vector<SolverBlock> blocks;
};

// One move: block `block` ends with its lowest-left cell at (x, y).
struct SolverStep {
  int block = 0;
  int x = 0;
  int y = 0;
  bool operator==(const SolverStep&) const = default;
};

struct SolverResult {
  bool solved = false;
  std::vector<SolverStep> steps;
  // States taken off the queue before the first solved state was met: the search effort.
  uint64_t expanded = 0;
  // Distinct states seen (queued), including the start.
  uint64_t visited = 0;
};

// The block kind the game gives a block of size w x h at index `index` (1 = key block,
// 2 = horizontal 2, 3 = vertical 2, 4 = horizontal 3, 5 = vertical 3).
int SolverBlockKind(int index, int w, int h);

// Reads a catalogue line. Missing or non-numeric members read as 0, as the game reads them.
// `hint` (optional) receives the "c" text. False, with `error` set, when the text is not a
// JSON object.
bool ParseLevelLine(const std::string& line, SolverPuzzle* puzzle, std::string* hint,
                    std::string* error);

// Writes a catalogue line: {"w":..,"h":..,"b":[..],"e":{"x":..,"y":..},"c":"i,x,y;..."}.
std::string FormatLevelLine(const SolverPuzzle& puzzle, const std::vector<SolverStep>& hint);

// Parses "i,x,y;i,x,y" strictly; false when any non-empty piece is not three integers.
bool ParseHintText(const std::string& text, std::vector<SolverStep>* steps);

// Whether the blocks lie inside the board without overlapping.
bool IsValidLayout(const SolverPuzzle& puzzle);

// Applies `steps` one by one under the game's rules. False (with the failing step index in
// `failedStep`) when a step names a missing block, leaves the block's axis, or passes through
// or lands on a taken cell. `solved` tells whether the key block ended at the exit.
bool ReplaySteps(const SolverPuzzle& puzzle, const std::vector<SolverStep>& steps, bool* solved,
                 int* failedStep);

// Fewest-move solution. Returns solved = false for a layout that is invalid, has no key
// block, or cannot be solved within `stateLimit` visited states (0 = no limit).
SolverResult SolveShortest(const SolverPuzzle& puzzle, uint64_t stateLimit = 0);

}  // namespace Game_UnblockSlide
