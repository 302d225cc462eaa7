#pragma once
// The command line of puzzle-trio.

#include <cstdint>
#include <optional>
#include <string>

struct ProgramOptions {
  std::string dataDir;     // empty: the user's data folder
  std::string configPath;  // empty: the shipped application configuration
  std::string assetsDir;   // empty: found by the asset locator
  std::string scene;       // empty: the first scene
  std::optional<uint64_t> seed;
  bool headless = false;
  int frames = -1;             // < 0: run until asked to quit
  std::string scriptPath;      // timed input to replay; empty for none
  std::string screenshotPath;  // PNG of the last frame, written at the end; empty for none
};

struct ParseResult {
  ProgramOptions options;
  std::string error;  // one line naming the unusable argument; empty when fine
  bool help = false;
};

ParseResult ParseProgramOptions(int argc, const char* const* argv);
const char* ProgramUsage();
// $XDG_DATA_HOME/puzzle-trio, else ~/.local/share/puzzle-trio, else ./puzzle-trio-data.
std::string DefaultDataDir();
std::string DefaultConfigPath();
