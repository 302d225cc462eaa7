#pragma once
// Runs the built program headless in a fresh data folder with a script, and reads what it
// left: the dialogs it opened and closed, in order, from its log.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

struct ProgramRun {
  std::filesystem::path dir;
  int exitCode = -1;

  // `name` keeps runs of one test apart; `extra` goes on the command line; `prepare` may
  // put files (stored preferences, a configuration) into the fresh data folder first.
  ProgramRun(const std::string& name, const std::string& script, const std::string& extra = "",
             const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    dir = DirFor(name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (prepare) prepare(dir);
    std::ofstream(dir / "script.txt") << script;
    std::string command = std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --seed 1" +
                          " --data-dir " + dir.string() + " --script " +
                          (dir / "script.txt").string() + " " + extra + " 2>/dev/null";
    int status = std::system(command.c_str());
    if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
  }
  ~ProgramRun() { std::filesystem::remove_all(dir); }

  static std::filesystem::path DirFor(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("pt-" + name + "-" + std::to_string(getpid()));
  }

  // "open UnBlock_MenuHome", "close UnBlock_MenuHome", ... in the order they happened.
  std::vector<std::string> DialogSteps() const {
    std::vector<std::string> steps;
    std::ifstream in(dir / "puzzle-trio.log");
    for (std::string line; std::getline(in, line);) {
      for (const char* kind : {"open", "close"}) {
        std::string marker = std::string("Dialog ") + kind + ": ";
        size_t at = line.find(marker);
        if (at != std::string::npos)
          steps.push_back(kind + (" " + line.substr(at + marker.size())));
      }
    }
    return steps;
  }
};
