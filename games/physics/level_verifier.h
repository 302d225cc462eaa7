#pragma once
// Plays a level headless on the real board and pen, with scripted finger strokes: its own
// hint strokes, no stroke at all, and a few seeded random strokes. A sound level completes
// from its hint, the same on every run, and from neither of the others: a level that solves
// itself, or falls to a scribble, is no puzzle. Level designers and the content test use it.

#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace GameBrainPhysics {

struct LevelRun {
  bool completed = false;
  float seconds = 0;  // of play from the first touch, when completed
  int lines = 0;
  int stars = 0;
};

struct LevelVerdict {
  int level = 0;  // 0-based
  bool loaded = false;
  int goalLines = 0;
  float goalTime = 0;
  LevelRun hint, hintAgain, noStroke;
  std::vector<LevelRun> random;
  bool passed = false;
  std::string problem;  // why it failed
};

struct VerifyOptions {
  float timeLimit = 15;  // seconds of play a run may take
  int randomRuns = 3;
  unsigned seed = 1;
  bool trace = false;  // print where things go during the hint run
};

// Plays `strokes` (world points) into level `level` of the shipped catalogue in a fresh
// engine. An empty list presses once on a level object, which starts the level but draws
// nothing.
// With `trace`, prints the balls' and shapes' positions twice a second of play.
LevelRun PlayLevel(int level, const std::vector<std::vector<Vec2>>& strokes, float timeLimit,
                   bool trace = false);

LevelVerdict VerifyLevel(int level, const VerifyOptions& options = {});
// One line a level, as the tool prints it.
std::string DescribeVerdict(const LevelVerdict& verdict);
int ShippedLevelCount();

}  // namespace GameBrainPhysics
