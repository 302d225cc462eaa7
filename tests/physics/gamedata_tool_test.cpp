// The gamedata command of puzzle-trio-tool, run as a user runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "mono_peer.h"

namespace {

namespace fs = std::filesystem;

// Exit code and combined stdout and stderr of one run. The code is -1 when the process did not
// exit normally, for example when a signal ended it.
struct ToolRun {
  int code;
  std::string out;
};

// Runs the tool through the shell, so args is split on spaces as on a command line. popen gives a
// pipe in one direction only, so the input is put in a file first and redirected to stdin.
ToolRun Tool(const std::string& args, const std::string& input = "") {
  fs::path dir = fs::path(PT_BINARY_DIR) / "tool_io";
  fs::create_directories(dir);
  fs::path in = dir / ("in_" + std::to_string(::getpid()));
  std::FILE* f = std::fopen(in.c_str(), "w");
  std::fputs(input.c_str(), f);
  std::fclose(f);
  std::string command =
      std::string(PT_BINARY_DIR) + "/puzzle-trio-tool " + args + " < " + in.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ToolRun run{-1, ""};
  std::array<char, 4096> buffer{};
  size_t n;
  // Reads to the end of the output before pclose, so the tool never writes into a closed pipe.
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  fs::remove(in);
  return run;
}

class GameDataTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the path is made here; the folder comes into being with the first Tool call. TearDown
    // may find no file, which fs::remove accepts.
    file = (fs::path(PT_BINARY_DIR) / "tool_io" / ("g_" + std::to_string(::getpid()) + ".dat"))
               .string();
  }
  void TearDown() override { fs::remove(file); }
  std::string file;
};

TEST_F(GameDataTool, WriteThenReadGivesTheSameDocument) {
  // Written exactly as the tool prints it, compact and in this key order, because the output is
  // compared as text. The 7 stars show that values outside 0..3 are kept.
  const std::string json =
      R"({"levelItems":[{"Index":0,"stars":3},{"Index":1,"stars":7}],)"
      R"("levelPages":[{"IsUnlocked":true,"RequireStars":0},{"IsUnlocked":false,"RequireStars":25}]})";
  ASSERT_EQ(Tool("gamedata write " + file, json).code, 0);
  ToolRun read = Tool("gamedata read " + file);
  EXPECT_EQ(read.code, 0);
  EXPECT_EQ(read.out, json + "\n");

  if (MonoPeer::Available() && !MonoPeer::Program().empty()) {
    std::string out;
    ASSERT_EQ(MonoPeer::Run("read " + file, &out), 0);
    // The last line holds the two list capacities: two elements each sit in an array of four.
    EXPECT_EQ(out, "0:3,1:7\n1:0,0:25\n4 4\n");
  }
}

TEST_F(GameDataTool, BadInputGivesOneLineAndCodeOne) {
  // Covers an unreadable path, text that is not JSON, a missing list, wrong value types and a
  // number out of range. Index 4294967296 is 2^32, which would turn into 0 if cut to 32 bits.
  struct Case {
    const char* args;
    const char* input;
  } cases[] = {
      {"read /nonexistent/GameData.dat", ""},
      {"write FILE", "not json"},
      {"write FILE", R"({"levelItems":[]})"},
      {"write FILE", R"({"levelItems":[{"Index":0,"stars":"3"}],"levelPages":[]})"},
      {"write FILE", R"({"levelItems":[{"Index":4294967296,"stars":0}],"levelPages":[]})"},
      {"write FILE", R"({"levelItems":[],"levelPages":[{"IsUnlocked":1,"RequireStars":0}]})"},
      {"write /nonexistent/dir/GameData.dat", R"({"levelItems":[],"levelPages":[]})"},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    // The fixture's path is known only at run time, so the word FILE at the end of the arguments
    // is swapped for it.
    if (args.ends_with("FILE")) args.replace(args.size() - 4, 4, file);
    ToolRun run = Tool("gamedata " + args, c.input);
    EXPECT_EQ(run.code, 1) << args << " " << c.input;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    // A refused write must leave no file behind. The cases share one path, so a leftover would
    // also fail the cases after it.
    EXPECT_FALSE(fs::exists(file)) << args << " " << c.input;
  }
  // A file that is not a progress file is refused on reading.
  ASSERT_EQ(Tool("gamedata write " + file, R"({"levelItems":[],"levelPages":[]})").code, 0);
  // Cuts the valid file short, so its beginning is still right but the data ends too early.
  fs::resize_file(file, 40);
  EXPECT_EQ(Tool("gamedata read " + file).code, 1);
}

TEST_F(GameDataTool, UnknownCommandPrintsUsageWithCodeTwo) {
  // No command, an unknown one, a missing subcommand and an unknown subcommand all count as
  // misuse, which code 2 tells apart from the code 1 of bad data.
  for (const char* args : {"", "frobnicate", "gamedata", "gamedata dump x"}) {
    ToolRun run = Tool(args);
    EXPECT_EQ(run.code, 2) << args;
    EXPECT_TRUE(run.out.starts_with("usage: puzzle-trio-tool")) << run.out;
  }
}

}  // namespace
