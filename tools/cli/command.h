#pragma once
// One word of the tool's command line and the handler that takes the words after it.
// Handlers return the process exit code: 0 done, 1 bad input, 2 bad usage.

#include <string>
#include <vector>

struct ToolCommand {
  const char* name;
  const char* usage;  // the arguments after the name
  int (*run)(const std::vector<std::string>& args);
};

int RunGameDataCommand(const std::vector<std::string>& args);
int RunConfigCommand(const std::vector<std::string>& args);
int RunPromotionCommand(const std::vector<std::string>& args);
int RunPhysicsCommand(const std::vector<std::string>& args);
int RunBlockPuzzleCommand(const std::vector<std::string>& args);
