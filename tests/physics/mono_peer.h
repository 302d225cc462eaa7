#pragma once
// Runs the C# peer (tests/peers/GameDataPeer.cs) under Mono: compiled with mcs into the build
// folder when the program is missing or older than its source.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

class MonoPeer {
 public:
  static bool Available() {
    return std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") == 0;
  }

  // The compiled program's path, or empty when it could not be built.
  static const std::string& Program() {
    static const std::string program = Build();
    return program;
  }

  // Runs the peer with `args`; stdout goes to `out`, stderr (Mono's warnings) is dropped.
  static int Run(const std::string& args, std::string* out) {
    std::string command = "mono " + Program() + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    out->clear();
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
      out->append(buffer.data(), n);
    int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static std::string Build() {
    std::string source = std::string(PT_TEST_DATA_DIR) + "/peers/GameDataPeer.cs";
    std::string folder = std::string(PT_BINARY_DIR) + "/peers";
    std::string program = folder + "/GameDataPeer.exe";
    struct stat src {
    }, exe{};
    bool fresh = ::stat(program.c_str(), &exe) == 0 && ::stat(source.c_str(), &src) == 0 &&
                 exe.st_mtime >= src.st_mtime;
    if (fresh) return program;
    // Test processes run in parallel: each compiles to its own file and renames it in place.
    std::string part = program + "." + std::to_string(::getpid()) + ".part";
    std::string command = "mkdir -p " + folder + " && mcs -nologo -out:" + part + " " + source +
                          " >/dev/null 2>&1 && mv -f " + part + " " + program;
    return std::system(command.c_str()) == 0 ? program : std::string();
  }
};
