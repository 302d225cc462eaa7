#pragma once
// The built puzzle-trio-tool running with some arguments while the test talks to it, stopped
// when the test is done.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

struct SpawnedTool {
  pid_t pid = 0;

  explicit SpawnedTool(const std::vector<std::string>& args) {
    std::string tool = std::string(PT_BINARY_DIR) + "/puzzle-trio-tool";
    std::vector<char*> argv{tool.data()};
    std::vector<std::string> words = args;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid = 0;
  }
  ~SpawnedTool() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  SpawnedTool(const SpawnedTool&) = delete;
  SpawnedTool& operator=(const SpawnedTool&) = delete;

  bool started() const { return pid > 0; }
};
