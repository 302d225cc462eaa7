// The program itself, run as a child process: a headless scripted run leaves a screenshot;
// a malformed script stops it with exit code 2 and a line naming the fault.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The exit code stays -1 when the program could not be started or gave no normal exit status.
struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Standard error is merged into the output, so tests can match error lines. The pipe is read to
// its end before pclose, which then waits for the child and returns its status.
ProgramRun RunProgram(const std::string& args) {
  std::string command = std::string(PT_BINARY_DIR) + "/puzzle-trio " + args + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  // The exit status has a meaning only after a normal exit, hence the check first.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class ProgramTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, so tests do not share files. Leftovers under the
  // same name are removed first.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("pt_program_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is handed to a child process.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(ProgramTest, HeadlessScriptedRunWritesTheLastFrame) {
  // The quit on frame 5 ends the run; no frame limit is passed.
  std::string script = Write("run.txt", "1 click 270 480\n2 key escape\n5 quit\n");
  std::string shot = (dir / "shot.png").string();
  ProgramRun run = RunProgram("--headless --data-dir " + dir.string() + " --script " + script +
                              " --screenshot " + shot);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  SDL_Surface* image = IMG_Load(shot.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 540);
  EXPECT_EQ(image->h, 960);
  SDL_FreeSurface(image);
}

TEST_F(ProgramTest, UnusableScriptOrScreenshotIsAOneLineError) {
  std::string bad = Write("bad.txt", "1 down 10 10\n2 wiggle\n");
  ProgramRun run = RunProgram("--headless --data-dir " + dir.string() + " --script " + bad);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.output, "puzzle-trio: " + bad + " line 2: unknown command: wiggle\n");

  ProgramRun missing = RunProgram("--headless --data-dir " + dir.string() + " --script " +
                                  (dir / "none.txt").string());
  EXPECT_EQ(missing.exitCode, 2);

  // a screenshot that cannot be written is a failure, not a quiet success
  ProgramRun unwritable = RunProgram("--headless --frames 2 --data-dir " + dir.string() +
                                     " --screenshot " + (dir / "no/such/dir/shot.png").string());
  // Code 1 tells a failed screenshot from the 2 of an unusable script. With no script to quit, the
  // frame limit ends this run.
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.output.find("cannot write screenshot"), std::string::npos);
}
