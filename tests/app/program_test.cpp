// Runs the built program as a user would and checks what it leaves behind.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/program_options.h"

namespace fs = std::filesystem;

namespace {

// Starts the built program through the shell and checks exit codes, error text and the files it
// leaves, then calls the option parser directly. RunProgram discards stderr and gives only the
// exit code, or -1 when the shell did not exit normally; RunProgramForErrors captures stderr as
// well. Tests that run the program take a folder from FreshDir and remove it at the end.
int RunProgram(const std::string& args) {
  std::string command = std::string(PT_BINARY_DIR) + "/puzzle-trio " + args + " 2>/dev/null";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Exit code and what the program wrote to stderr.
std::pair<int, std::string> RunProgramForErrors(const std::string& args) {
  // The order of the redirections matters: stderr is first pointed at the pipe, then stdout alone
  // goes to /dev/null. The other way round both would be discarded.
  std::string command = std::string(PT_BINARY_DIR) + "/puzzle-trio " + args + " 2>&1 >/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  // Appends exactly the n bytes read, as the buffer has no closing null. Reading to the end before
  // pclose keeps the program from being cut off while it still writes.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Gives a path that does not exist yet. The headless test leaves it so, which makes the program
// create its own data folder; the others create it to put files inside.
fs::path FreshDir(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("pt-program-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  return dir;
}

TEST(Program, HeadlessRunLeavesThePreferencesStore) {
  fs::path dir = FreshDir("headless");
  ASSERT_EQ(RunProgram("--headless --frames 10 --data-dir " + dir.string()), 0);
  sqlite3* db = nullptr;
  // Opened read-only so that a missing store is an error; SQLite must not create an empty one
  // here.
  ASSERT_EQ(sqlite3_open_v2((dir / "prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // sqlite_master keeps the text of the CREATE statement, so the check below depends on its exact
  // spelling, spaces included.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name='prefs'", -1, &stmt,
                               nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // Copied into a string because the column's text belongs to the statement and ends with
  // sqlite3_finalize.
  std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  EXPECT_NE(sql.find("kind TEXT CHECK(kind IN ('int','float','text'))"), std::string::npos);
  // The statement goes first: sqlite3_close refuses to close a connection that still has one open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_TRUE(fs::exists(dir / "puzzle-trio.log"));
  fs::remove_all(dir);
}

TEST(Program, UnusableConfigurationOrAssetFolderIsAnErrorWithExitCodeTwo) {
  fs::path dir = FreshDir("config");
  fs::create_directories(dir);
  // The file exists but does not parse, while missing.json below is never written, so failing to
  // parse and failing to read are both covered.
  std::ofstream(dir / "bad.json") << "{ not json";
  EXPECT_EQ(RunProgram("--headless --frames 1 --data-dir " + dir.string() + " --config " +
                       (dir / "bad.json").string()),
            2);
  EXPECT_EQ(RunProgram("--headless --frames 1 --data-dir " + dir.string() + " --config " +
                       (dir / "missing.json").string()),
            2);
  // --assets naming a folder without the game's assets
  EXPECT_EQ(RunProgram("--headless --frames 1 --data-dir " + dir.string() + " --assets " +
                       dir.string()),
            2);
  fs::remove_all(dir);
}

TEST(Program, FolderGivenAsConfigurationOrScriptIsAOneLineErrorWithExitCodeTwo) {
  fs::path dir = FreshDir("folders");
  fs::create_directories(dir / "folder");
  const std::string folder = (dir / "folder").string();
  // The whole of stderr is compared, final newline included, so an extra line or warning fails the
  // test too.
  const std::pair<const char*, std::string> cases[] = {
      {"--config ", "puzzle-trio: cannot read configuration file " + folder + " (is a folder)\n"},
      {"--script ", "puzzle-trio: cannot read script " + folder + " (is a folder)\n"},
  };
  for (const auto& [option, error] : cases) {
    SCOPED_TRACE(option);
    const auto [code, output] = RunProgramForErrors("--headless --frames 1 --data-dir " +
                                                    dir.string() + " " + option + folder);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(output, error);
  }
  fs::remove_all(dir);
}

TEST(ProgramOptions, ParsesAndNamesTheBadArgument) {
  const char* good[] = {"pt", "--headless", "--frames", "12",       "--seed",
                        "7",  "--data-dir", "d",        "--window", "1080x1920"};
  // The count of 10 includes the program's name in the first place, as in main.
  ParseResult ok = ParseProgramOptions(10, good);
  EXPECT_TRUE(ok.error.empty());
  EXPECT_TRUE(ok.options.headless);
  EXPECT_EQ(ok.options.frames, 12);
  EXPECT_EQ(ok.options.seed, 7u);
  EXPECT_EQ(ok.options.dataDir, "d");
  EXPECT_EQ(ok.options.windowWidth, 1080);
  EXPECT_EQ(ok.options.windowHeight, 1920);

  struct Case {
    std::vector<const char*> argv;
    const char* mentions;
  };
  // Covers a value that is no number, a missing value, a negative count, sizes lacking a part or
  // having one too many, and an unknown option. "20x30" is well formed, so it shows that a size
  // can also be refused for its numbers.
  for (const Case& c :
       {Case{{"pt", "--frames", "ten"}, "--frames"}, Case{{"pt", "--seed"}, "--seed"},
        Case{{"pt", "--frames", "-3"}, "--frames"}, Case{{"pt", "--window", "540"}, "--window"},
        Case{{"pt", "--window", "540x"}, "--window"}, Case{{"pt", "--window", "20x30"}, "--window"},
        Case{{"pt", "--window", "540x960x2"}, "--window"}, Case{{"pt", "--fly"}, "--fly"}}) {
    // These arrays lack the closing null of a real argv, so the parser has to stop by the count
    // alone.
    ParseResult bad = ParseProgramOptions(static_cast<int>(c.argv.size()), c.argv.data());
    // An argument wrongly accepted fails here as well: its error is empty, and the search gives
    // npos.
    EXPECT_NE(bad.error.find(c.mentions), std::string::npos) << bad.error;
  }
}

}  // namespace
