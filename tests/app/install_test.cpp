// Installs the built game into a temporary prefix and plays the installed copy from another
// working folder, as a packaged game is started.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Installs the build into a temporary prefix for every test, runs the installed programs from an
// unrelated folder and judges them by exit code, log, output and screenshot. SetUp makes the
// folders and installs, the tests start programs through RunElsewhere, which captures their output
// under the same base folder, and TearDown deletes it all. RunCommand turns the shell's wait
// status into an exit code, or -1 if it did not exit normally.
int RunCommand(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binary, since screenshots are compared byte for byte. A file that cannot be opened reads as an
// empty string, so callers that compare files must rule that out.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs side by side apart, and the removal below clears what an earlier
    // process with the same id may have left.
    base = fs::temp_directory_path() / ("pt-install-" + std::to_string(getpid()));
    fs::remove_all(base);
    prefix = base / "prefix";
    elsewhere = base / "elsewhere";
    // Also creates base, which must exist before the shell can open install.log in it. The prefix
    // is left for the install to make.
    fs::create_directories(elsewhere);
    ASSERT_EQ(
        RunCommand(std::string(PT_CMAKE_COMMAND) + " --install " + PT_BINARY_DIR + " --prefix " +
                   prefix.string() + " > " + (base / "install.log").string() + " 2>&1"),
        0)
        << ReadFile(base / "install.log");
  }
  void TearDown() override { fs::remove_all(base); }

  // Runs a program from the other working folder, with no asset folder named anywhere.
  int RunElsewhere(const std::string& program, const std::string& args, const std::string& output) {
    // The variable is unset for the child, so a value in the tester's own environment cannot lead
    // the game to its assets. Both output streams go into one file, and && keeps the program from
    // starting if cd fails.
    return RunCommand("cd " + elsewhere.string() + " && env -u PUZZLE_TRIO_ASSETS " + program +
                      " " + args + " > " + (base / output).string() + " 2>&1");
  }

  fs::path base, prefix, elsewhere;
};

TEST_F(InstallTest, InstalledGameFindsItsAssetsBesideItAndDrawsTheSameHub) {
  for (const char* file :
       {"bin/puzzle-trio", "bin/puzzle-trio-tool",
        "share/puzzle-trio/assets/config/app_config.json",
        "share/puzzle-trio/assets/fonts/DejaVuSans.ttf",
        "share/puzzle-trio/assets/levels/blockout/0.txt", "share/applications/puzzle-trio.desktop",
        "share/icons/hicolor/scalable/apps/puzzle-trio.svg"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }

  // Both runs share seed and frame count so their pictures can be compared; the data folder comes
  // last because each run appends its own, and neither sees what the other stored.
  const std::string run = "--headless --seed 1 --frames 150 --data-dir ";
  ASSERT_EQ(RunElsewhere((prefix / "bin/puzzle-trio").string(),
                         run + (base / "data-installed").string() + " --screenshot " +
                             (base / "installed.png").string(),
                         "installed.out"),
            0)
      << ReadFile(base / "installed.out");
  const std::string installedAssets = (prefix / "share/puzzle-trio/assets").string();
  // The log names the asset folder in use, which a matching picture alone would not prove.
  EXPECT_NE(ReadFile(base / "data-installed/puzzle-trio.log").find("assets " + installedAssets),
            std::string::npos);

  // The build folder's copy draws the hub from the source tree's assets: the same picture.
  ASSERT_EQ(RunElsewhere(std::string(PT_BINARY_DIR) + "/puzzle-trio",
                         run + (base / "data-build").string() + " --screenshot " +
                             (base / "build.png").string(),
                         "build.out"),
            0);
  std::string installedShot = ReadFile(base / "installed.png");
  // Two unreadable screenshots would both be empty and count as equal below.
  ASSERT_FALSE(installedShot.empty());
  EXPECT_TRUE(installedShot == ReadFile(base / "build.png"));

  // The tool reads the installed configuration too.
  std::ofstream(base / "doc.json") << R"({"GameSettings":{"CoinPerStar":80}})";
  EXPECT_EQ(RunElsewhere((prefix / "bin/puzzle-trio-tool").string(),
                         "config encrypt " + (base / "doc.json").string(), "tool.out"),
            0)
      << ReadFile(base / "tool.out");
}

TEST_F(InstallTest, InstalledGameWithoutItsAssetsSaysSoAndNeverFallsBackToTheSourceTree) {
  // Only the installed assets go; the source tree's remain, so a fallback to them would show as a
  // run that succeeds.
  fs::remove_all(prefix / "share/puzzle-trio/assets");
  EXPECT_EQ(
      RunElsewhere((prefix / "bin/puzzle-trio").string(),
                   "--headless --frames 5 --data-dir " + (base / "data").string(), "missing.out"),
      2);
  std::string said = ReadFile(base / "missing.out");
  EXPECT_NE(said.find("puzzle-trio: no game assets found"), std::string::npos) << said;
  // The first newline must be the last character: for "abc\n" both sides are 3. Empty output would
  // also pass, as both sides wrap to npos, so the check above is the one that rules it out.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

}  // namespace
