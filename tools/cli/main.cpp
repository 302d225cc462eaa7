// puzzle-trio-tool: authoring and inspection commands, dispatched by their first word.

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ToolCommand {
  const char* name;
  int (*run)(const std::vector<std::string>& args);  // the arguments after the name
  const char* usage;
};

}  // namespace

int RunConfigCommand(const std::vector<std::string>& args);

namespace {

const ToolCommand kCommands[] = {
    {"config", RunConfigCommand,
     "config encrypt|decrypt|serve FILE [--config CFG] [--port N]"},  // remote config
};

void PrintUsage(std::FILE* out) {
  std::fputs("usage: puzzle-trio-tool COMMAND ...\n", out);
  for (const ToolCommand& command : kCommands) std::fprintf(out, "  %s\n", command.usage);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 1;
  }
  std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  for (const ToolCommand& command : kCommands) {
    if (name == command.name) return command.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  std::fprintf(stderr, "puzzle-trio-tool: unknown command %s\n", name.c_str());
  return 1;
}
