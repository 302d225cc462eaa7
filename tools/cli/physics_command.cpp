// puzzle-trio-tool physics verify [--level N] [--random COUNT] [--trace]: plays levels headless
// from their hint strokes, with no stroke and with seeded random strokes, and prints one line a
// level.

#include <cstdio>
#include <string>
#include <vector>

#include "games/physics/level_verifier.h"
#include "tools/cli/command.h"

// Returns 2 for bad arguments, which makes main print the usage line, 1 for a problem already
// reported in its own words, and 0 when every level played has passed. The arguments are read to
// the end before any level is played.
int RunPhysicsCommand(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "verify") return 2;
  int only = -1;
  GameBrainPhysics::VerifyOptions options;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--trace") {
      options.trace = true;
    } else if (args[i] == "--random" && i + 1 < args.size()) {
      try {
        options.randomRuns = std::stoi(args[++i]);
      } catch (...) {
        // std::stoi throws when the text has no leading number or overflows an int. A count of -1
        // then fails the range check below, so both cases end in the same message.
        options.randomRuns = -1;
      }
      if (options.randomRuns < 0 || options.randomRuns > 1000) {
        std::fprintf(stderr, "physics verify: --random takes a count from 0 to 1000\n");
        return 1;
      }
    } else if (args[i] == "--level" && i + 1 < args.size()) {
      try {
        only = std::stoi(args[++i]);
      } catch (...) {
        only = 0;
      }
      if (only < 1) {
        std::fprintf(stderr, "physics verify: --level takes a level number from 1\n");
        return 1;
      }
    } else {
      // Also reached when --random or --level is the last word, with no value after it.
      return 2;
    }
  }
  int count = GameBrainPhysics::ShippedLevelCount();
  if (count == 0) {
    std::fprintf(stderr, "physics verify: no physics levels found\n");
    return 1;
  }
  if (only > count) {
    std::fprintf(stderr, "physics verify: level %d does not exist (%d levels)\n", only, count);
    return 1;
  }
  int failed = 0;
  for (int level = 0; level < count; ++level) {
    // Level numbers start at 1 for the user and at 0 here, so --level 3 plays index 2. Without
    // --level, only stays -1 and no level is skipped.
    if (only > 0 && level != only - 1) continue;
    GameBrainPhysics::LevelVerdict verdict = GameBrainPhysics::VerifyLevel(level, options);
    std::printf("%s\n", GameBrainPhysics::DescribeVerdict(verdict).c_str());
    // Piped output is normally held back in a buffer; flushing shows each verdict as soon as its
    // level is done.
    std::fflush(stdout);
    if (!verdict.passed) ++failed;
  }
  if (failed > 0) {
    std::printf("%d level(s) failed\n", failed);
    return 1;
  }
  std::printf("all levels passed\n");
  return 0;
}
