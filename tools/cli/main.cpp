// puzzle-trio-tool: inspection and conversion commands, dispatched on the first word.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tools/cli/command.h"

namespace {

// New commands add a row here.
const ToolCommand kCommands[] = {
    {"gamedata", "read FILE | write FILE < JSON", RunGameDataCommand},
    {"config", "encrypt|decrypt FILE [--config CFG] | serve FILE [--port N]", RunConfigCommand},
    {"promotion", "sample FOLDER [--port N] [--portrait] | serve FOLDER [--port N]",
     RunPromotionCommand},
    {"physics", "verify [--level N] [--random COUNT] [--trace]", RunPhysicsCommand},
    {"blockpuzzle", "play [--games N] [--seed S]", RunBlockPuzzleCommand},
};

int Usage() {
  std::string line = "usage: puzzle-trio-tool";
  const char* separator = " ";
  for (const ToolCommand& command : kCommands) {
    line += std::string(separator) + command.name + " " + command.usage;
    separator = " | ";
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Errors are reported as one line by the command itself, not as log lines.
  Log::SetStderr(false);
  if (argc < 2) return Usage();
  std::string name = argv[1];
  for (const ToolCommand& command : kCommands) {
    if (name == command.name) {
      int code = command.run(std::vector<std::string>(argv + 2, argv + argc));
      return code == 2 ? Usage() : code;
    }
  }
  return Usage();
}
