#pragma once
// The command line of puzzle-trio.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
  int windowWidth = 0;         // --window WxH: the window's (or offscreen view's) size; 0: fitted
  int windowHeight = 0;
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
// "540x960" into its two sizes; false for anything else (each side 100 to 10000 pixels).
bool ParseWindowSize(std::string_view text, int& width, int& height);
