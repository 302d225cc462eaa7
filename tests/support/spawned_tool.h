#pragma once
// The built puzzle-trio-tool running with some arguments while the test talks to it, stopped
// when the test is done. Its error output is kept on a pipe, so that a server started on port
// 0 can be asked which port it bound.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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
    int err[2];
    if (pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    errors_ = err[0];  // open while the tool runs: it logs a line per dropped request
  }
  ~SpawnedTool() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (errors_ >= 0) close(errors_);
  }

  // The port of a serving tool, from its "serving ... on http://127.0.0.1:PORT/" line (written
  // once it listens); 0 when the tool ends without one.
  int ServedPort() {
    const std::string marker = "http://127.0.0.1:";
    std::string line;
    char c;
    while (errors_ >= 0 && read(errors_, &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      const size_t at = line.find(marker);
      if (line.rfind("serving ", 0) == 0 && at != std::string::npos)
        return std::atoi(line.c_str() + at + marker.size());
      line.clear();
    }
    return 0;
  }
  SpawnedTool(const SpawnedTool&) = delete;
  SpawnedTool& operator=(const SpawnedTool&) = delete;

  bool started() const { return pid > 0; }

 private:
  int errors_ = -1;
};
