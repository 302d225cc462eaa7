// The physics command of puzzle-trio-tool, run as a level designer runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the built puzzle-trio-tool binary through a shell and checks its exit code and what it
// prints. Both tests pass an argument string to Tool and read the result from this struct, whose
// code stays -1 when the pipe can't be opened or the process didn't exit normally. The second test
// also points the tool at a throwaway asset folder through an environment variable.
struct ToolRun {
  int code = -1;
  std::string out;
};

ToolRun Tool(const std::string& args, const std::string& environment = "") {
  // The environment text comes before the binary path, so the shell sets NAME=value for this one
  // command only. Nothing is quoted, so neither text may hold spaces the shell shouldn't split on.
  // Error output is merged into the captured text.
  std::string command =
      environment + " " + std::string(PT_BINARY_DIR) + "/puzzle-trio-tool " + args + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  // pclose waits for the tool to end and returns a wait status, not the exit code, hence the
  // decoding below.
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(PhysicsTool, VerifiesOneShippedLevelAndRejectsBadArguments) {
  ToolRun one = Tool("physics verify --level 1");
  EXPECT_EQ(one.code, 0) << one.out;
  EXPECT_TRUE(one.out.starts_with("level 1: hint completed after ")) << one.out;
  EXPECT_NE(one.out.find("no stroke: not completed; random: 0/3 completed; ok"), std::string::npos)
      << one.out;

  EXPECT_EQ(Tool("physics verify --level 0").code, 1);
  ToolRun past = Tool("physics verify --level 100000");
  EXPECT_EQ(past.code, 1);
  EXPECT_NE(past.out.find("does not exist"), std::string::npos) << past.out;
  // Code 2 answers a malformed command line, code 1 a well-formed one whose level fails.
  EXPECT_EQ(Tool("physics").code, 2);
  EXPECT_EQ(Tool("physics verify --fast").code, 2);
}

TEST(PhysicsTool, FailsALevelThatSolvesItselfOrCannotBeRead) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path assets = fs::temp_directory_path() / ("pt-physics-tool-" + std::to_string(getpid()));
  fs::remove_all(assets);
  fs::create_directories(assets / "config");
  fs::create_directories(assets / "levels/physics");
  fs::copy_file(fs::path(PT_TEST_DATA_DIR) / "../assets/config/app_config.json",
                assets / "config/app_config.json");
  // a ball that drops into its bucket on its own, and a file that is no level
  std::ofstream(assets / "levels/physics/level_001.json") << R"({
    "model": {"goalTime": 5, "hints": [[[-3, 5]]]},
    "objects": [
      {"name": "Ball", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, 2],
       "body": "dynamic", "behaviours": ["Ball"]},
      {"name": "Bucket", "kind": "bucket", "position": [0, -2], "size": [2, 1.2],
       "tagShape": "Ball"}]})";
  std::ofstream(assets / "levels/physics/level_002.json") << "[1, 2";
  ToolRun run = Tool("physics verify", "PUZZLE_TRIO_ASSETS=" + assets.string());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("level 1: hint completed after"), std::string::npos) << run.out;
  // The hint line above shows that level 1 can be solved; it fails only because the ball also gets
  // there undrawn.
  EXPECT_NE(run.out.find("FAIL completes with no stroke"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("level 2: FAIL cannot load: not valid JSON"), std::string::npos)
      << run.out;
  // Both levels are counted, so a failure on level 1 must not end the run before level 2 is tried.
  EXPECT_NE(run.out.find("2 level(s) failed"), std::string::npos) << run.out;
  fs::remove_all(assets);
}

}  // namespace
