/*
 * Tests that PrefsStore keeps int, float and text values across closing, process exit and a kill,
 * and how it copes with damaged, foreign, unreachable or write-protected files. The fixture gives
 * each of its tests a separate folder and collects logged error lines, which tell a quiet open
 * from one that met trouble. For a second writer the parent starts this same program again,
 * running one disabled test and passing the store path through the environment. Tests of plain key
 * handling use an in-memory store.
 */
#include "platform/storage/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace {

// Environment of a child run of this very program.
constexpr const char* kChildPathEnv = "PT_PREFS_CHILD_PATH";
constexpr const char* kChildFdEnv = "PT_PREFS_CHILD_FD";

// A fresh folder per test, removed afterwards; error lines logged meanwhile are collected.
class PrefsStoreTest : public ::testing::Test {
 protected:
  // mkdtemp writes the chosen name over the X's, so the pattern must be writable and is read after
  // the call. The listener captures this fixture, so TearDown has to remove it.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = (dir / "prefs.sqlite3").string();
    listener = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveListener(listener);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  // Runs one disabled test of this program in a new process, with the store path (and a pipe
  // end) in its environment.
  pid_t SpawnChild(const char* test, int reportFd = -1) const {
    // exec gives the child a fresh process image without the parent's objects. The pipe end stays
    // open across exec, and its number travels as text. _exit is reached only if exec fails, and
    // skips the exit handlers copied from the parent. The caller must wait for the returned pid.
    const pid_t pid = fork();
    if (pid == 0) {
      setenv(kChildPathEnv, path.c_str(), 1);
      setenv(kChildFdEnv, std::to_string(reportFd).c_str(), 1);
      const std::string filter = std::string("--gtest_filter=PrefsStoreChild.") + test;
      execl("/proc/self/exe", "prefs_child", filter.c_str(), "--gtest_also_run_disabled_tests",
            "--gtest_brief=1", static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  fs::path dir;
  std::string path;
  std::vector<std::string> errors;
  int listener = 0;
};

int WaitExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void WriteBytes(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The burst writes set i to one of these keys, with a value that tells i back.
constexpr int kBurstKeys = 24;
// 24 is a multiple of 3, so a key always gets the same kind of value: sets 1 and 25 both write a
// float to burst_1. The check after the kill relies on this.
std::string BurstKey(int i) {
  return "burst_" + std::to_string(i % kBurstKeys);
}

void WriteSample(PrefsStore& store) {
  store.SetInt("coins", 1250);
  store.SetInt("negative", -7);
  store.SetFloat("scroll", 0.1f);
  store.SetString("json", R"({"levels":[1,2,3]})");
  store.SetString("unicode", "ĐŨ 🎲");
  store.SetString("empty", "");
}

// An empty text must differ from a missing key, hence HasKey and a default that must not come
// back. The float is compared exactly, so the store may not round 0.1f on the way.
void ExpectSample(const PrefsStore& store) {
  EXPECT_EQ(store.GetInt("coins"), 1250);
  EXPECT_EQ(store.GetInt("negative"), -7);
  EXPECT_EQ(store.GetFloat("scroll"), 0.1f);
  EXPECT_EQ(store.GetString("json"), R"({"levels":[1,2,3]})");
  EXPECT_EQ(store.GetString("unicode"), "ĐŨ 🎲");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
}

}  // namespace

// Child halves of the restart and crash tests: skipped in a normal run, started by the
// parents below with their environment set.
TEST(PrefsStoreChild, DISABLED_WriteSample) {
  const char* file = std::getenv(kChildPathEnv);
  // A skipped test still exits with code 0, so a parent must check the stored values and not the
  // exit code alone.
  if (!file) GTEST_SKIP();
  WriteSample(*PrefsStore::Open(file));
}

TEST(PrefsStoreChild, DISABLED_WriteBurst) {
  const char* file = std::getenv(kChildPathEnv);
  const char* fd = std::getenv(kChildFdEnv);
  if (!file || !fd) GTEST_SKIP();
  const int report = std::atoi(fd);
  auto store = PrefsStore::Open(file);
  // Runs until killed; every report is sent only after its set returned.
  for (int i = 0;; ++i) {
    const std::string key = BurstKey(i);
    switch (i % 3) {
      case 0:
        store->SetInt(key, i);
        break;
      case 1:
        store->SetFloat(key, static_cast<float>(i));
        break;
      default:
        store->SetString(key, std::to_string(i));
    }
    const std::string line = std::to_string(i) + "\n";
    if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(1);
  }
}

TEST_F(PrefsStoreTest, ValuesOfEveryKindSurviveClosingAndReopening) {
  WriteSample(*PrefsStore::Open(path));
  auto store = PrefsStore::Open(path);
  EXPECT_FALSE(store->IsInMemory());
  ExpectSample(*store);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PrefsStoreTest, ValuesWrittenByAnotherProcessAreReadAfterItExits) {
  ASSERT_EQ(WaitExitCode(SpawnChild("DISABLED_WriteSample")), 0);
  ExpectSample(*PrefsStore::Open(path));
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsStoreTest, KilledWriterLosesNoSetThatReturned) {
  // A few rounds, so the kill lands at different points of a set.
  for (int round = 0; round < 3; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = SpawnChild("DISABLED_WriteBurst", fds[1]);
    // The child must be the sole holder of the write end. Otherwise read would never return 0
    // after its death, and the last read loop would hang.
    close(fds[1]);

    std::map<std::string, int> lastReported;
    std::string pending;
    // A read may end in the middle of a number, so the digits collected so far wait in pending for
    // the next call. A later report for a key replaces the earlier one.
    auto consume = [&](const char* data, ssize_t size) {
      for (ssize_t k = 0; k < size; ++k) {
        if (data[k] != '\n') {
          pending += data[k];
          continue;
        }
        const int i = std::stoi(pending);
        lastReported[BurstKey(i)] = i;
        pending.clear();
      }
    };
    int reported = 0;
    const int killAfter = 200 + 150 * round;
    char buffer[4096];
    while (reported < killAfter) {
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      ASSERT_GT(n, 0) << "writer ended early";
      reported += static_cast<int>(std::count(buffer, buffer + n, '\n'));
      consume(buffer, n);
    }
    // SIGKILL cannot be caught, so the store gets no chance to close. The status check confirms
    // that a signal ended the child and not an exit of its own.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Reports already in the pipe outlive the child. Left unread, they would make lastReported too
    // old for the check below.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) consume(buffer, n);
    close(fds[0]);

    auto store = PrefsStore::Open(path);
    ASSERT_FALSE(store->IsInMemory());
    for (const auto& [key, i] : lastReported) {
      // The child may have finished the next set of this key but not reported it yet.
      int stored = -1;
      switch (i % 3) {
        case 0:
          stored = store->GetInt(key, -1);
          break;
        case 1:
          stored = static_cast<int>(store->GetFloat(key, -1.f));
          break;
        default:
          stored = std::atoi(store->GetString(key, "-1").c_str());
      }
      // At most one finished set can be unreported. If 199 was the last report, set 200 may
      // already be stored in burst_8, whose last report was 176, and 176 + 24 is 200.
      EXPECT_TRUE(stored == i || stored == i + kBurstKeys)
          << key << " holds " << stored << ", last reported set " << i;
    }
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsStoreTest, GarbageFileIsMovedAsideAndAFreshStoreIsUsed) {
  std::string garbage(8192, '\0');
  for (size_t k = 0; k < garbage.size(); ++k) garbage[k] = static_cast<char>(k * 131 + 7);
  WriteBytes(path, garbage);

  auto store = PrefsStore::Open(path);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), garbage);

  EXPECT_FALSE(store->IsInMemory());
  store->SetInt("coins", 5);
  store.reset();
  EXPECT_EQ(PrefsStore::Open(path)->GetInt("coins"), 5);
  EXPECT_EQ(errors.size(), 1u);
}

// The file is a sound SQLite database, so the move must be caused by its table layout and not by
// damage.
TEST_F(PrefsStoreTest, SqliteFileWithAnotherSchemaIsMovedAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE prefs(key TEXT, value INTEGER)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);

  auto store = PrefsStore::Open(path);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  EXPECT_EQ(AsideFiles().size(), 1u);
  store->SetString("k", "v");
  EXPECT_EQ(store->GetString("k"), "v");
}

// The parent folder does not exist, and the store does not make it: it logs one error and works in
// memory.
TEST_F(PrefsStoreTest, UnreachableFileFallsBackToMemory) {
  auto store = PrefsStore::Open((dir / "missing" / "prefs.sqlite3").string());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(store->IsInMemory());
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetInt("k"), 3);
}

// A store this process cannot write, as the player would meet it: the file or its folder
// write-protected. Root ignores modes, so the check then runs as "nobody".
TEST_F(PrefsStoreTest, HealthyStoreThatCannotBeWrittenKeepsItsValuesAndStaysInPlace) {
  struct Case {
    const char* name;
    fs::perms filePerms;
    fs::perms dirPerms;
  };
  const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms rx = r | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"read-only file", r, rx | fs::perms::owner_write},
      {"read-only folder", r | fs::perms::owner_write, rx},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner scope closes the store before its bytes are recorded and the modes change.
      auto store = PrefsStore::Open(path);
      WriteSample(*store);
    }
    const std::string before = ReadBytes(path);
    fs::permissions(path, c.filePerms);
    // mkdtemp leaves the folder open to its owner alone. These modes also let group and others in,
    // or "nobody" could not reach the file.
    fs::permissions(dir, c.dirPerms);
    // The block runs in a child process, so giving up root does not touch the parent. The group
    // goes first, because after setuid the process may no longer change it. The child collects
    // errors in its own vector and reports through its exit code, where 3 means that root could
    // not be dropped.
    EXPECT_EXIT(
        {
          if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
          std::vector<std::string> childErrors;
          Log::AddListener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) childErrors.emplace_back(line);
          });
          auto store = PrefsStore::Open(path);
          const bool kept = store->GetInt("coins") == 1250 &&
                            store->GetString("json") == R"({"levels":[1,2,3]})" &&
                            store->GetFloat("scroll") == 0.1f;
          store->SetInt("coins", 1300);  // the session goes on in memory
          const bool playable = store->GetInt("coins") == 1300;
          std::fprintf(stderr, "kept=%d playable=%d errors=%zu\n", kept, playable,
                       childErrors.size());
          _exit(kept && playable && childErrors.size() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(dir, fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(AsideFiles().empty());
    // The 1300 set by the child stayed in its memory: the file is unchanged byte for byte and
    // still gives 1250.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(PrefsStore::Open(path)->GetInt("coins"), 1250);
  }
}

// No conversion takes place: the int 5 is not read as 5.0, nor the text 7 as a number.
TEST(PrefsStore, ReadWithAnotherKindGivesTheDefault) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("i", 5);
  store->SetFloat("f", 2.5f);
  store->SetString("s", "7");
  EXPECT_EQ(store->GetFloat("i", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("i", "d"), "d");
  EXPECT_EQ(store->GetInt("f", 3), 3);
  EXPECT_EQ(store->GetInt("s", 3), 3);
  EXPECT_EQ(store->GetInt("absent", 9), 9);
  // A set of another kind replaces the value.
  store->SetString("i", "text");
  EXPECT_EQ(store->GetInt("i", -1), -1);
  EXPECT_EQ(store->GetString("i"), "text");
}

TEST(PrefsStore, KeysAreDeletedOneOrAll) {
  auto store = PrefsStore::OpenInMemory();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetInt("", 3);  // the empty text is a key like any other
  EXPECT_TRUE(store->HasKey("a"));
  store->DeleteKey("a");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
  EXPECT_EQ(store->GetInt(""), 3);
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey(""));
}

// Pasted into a statement, this key would close the quoted text and run the DELETE, and the value
// of kept would be lost.
TEST(PrefsStore, KeysAreDataNotSql) {
  auto store = PrefsStore::OpenInMemory();
  const std::string key = "x'); DELETE FROM prefs; --";
  store->SetInt("kept", 1);
  store->SetInt(key, 2);
  EXPECT_EQ(store->GetInt(key), 2);
  EXPECT_EQ(store->GetInt("kept"), 1);
}
