// Kills the real program with SIGKILL while it plays an unblock level, earning coins and
// storing the level's result: the even kills at a random moment of a run, the odd ones just
// after the level's coins are committed. After every kill the preferences store must be intact and
// hold everything it held just before the kill.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "platform/storage/prefs_store.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The hub, the unblock home screen, level 1 solved in three drags and the exit, and the
// end screen that pays the coins (pixels of the 540x960 view).
constexpr const char* kPlay =
    "100 click 300 385\n140 click 270 630\n230 click 90 222\n"
    "340 down 324 561\n342 move 324 615\n344 move 324 669\n346 up 324 669\n"
    "370 down 431 561\n372 move 431 615\n374 move 431 669\n376 up 431 669\n"
    "400 down 109 453\n402 move 216 453\n404 move 324 453\n406 up 324 453\n"
    "500 quit\n";

constexpr int kLanes = 10;        // data folders played at once
constexpr int kKillsPerLane = 5;  // 50 kills in all

using Rows = std::map<std::string, std::string>;

// Every row of the store as text, read as another process would. A read that fails (the
// writer holds a lock for a moment) is tried again.
Rows ReadRows(const fs::path& file) {
  for (int attempt = 0;; ++attempt) {
    Rows rows;
    sqlite3* db = nullptr;
    bool read = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) ==
          SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
          const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
          rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
              value ? value : "";
        }
        read = rc == SQLITE_DONE;
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    if (read || attempt == 100) return rows;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

int Coins(const Rows& rows) {
  auto it = rows.find("MONEY_KEY");
  return it == rows.end() ? 0 : std::stoi(it->second);
}

// Stars of each level in the stored progress.
std::map<std::string, int> Stars(const Rows& rows) {
  std::map<std::string, int> stars;
  auto it = rows.find("LevelData");
  if (it == rows.end()) return stars;
  const auto doc = nlohmann::json::parse(it->second, nullptr, false);
  if (!doc.is_object()) return stars;
  for (const auto& [level, data] : doc.items()) stars[level] = data.value("totalStars", 0);
  return stars;
}

pid_t Start(const fs::path& dir) {
  const std::string program = std::string(PT_BINARY_DIR) + "/puzzle-trio";
  const std::string data = dir.string(), script = (dir / "play.txt").string();
  const char* argv[] = {program.c_str(), "--headless", "--seed",       "1",    "--data-dir",
                        data.c_str(),    "--script",   script.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&quiet);
  return pid;
}

// Runs the program in `dir` to its end; false when it fails.
bool RunWhole(const fs::path& dir) {
  int status = 0;
  const pid_t pid = Start(dir);
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

struct Lanes {
  std::mutex mutex;
  std::vector<std::string> faults;
  int killsAfterCoins = 0;
  fs::path seed;                                  // a store after one whole run
  std::chrono::steady_clock::duration runTime{};  // how long that run took
};

// One data folder, starting from the seed store, whose runs are killed. Faults found are added to
// the lanes' list.
void PlayLane(int lane, Lanes* lanes) {
  auto fault = [&](const std::string& what) {
    std::lock_guard lock(lanes->mutex);
    lanes->faults.push_back("lane " + std::to_string(lane) + ": " + what);
  };
  const fs::path dir = fs::temp_directory_path() /
                       ("pt-kill-" + std::to_string(getpid()) + "-" + std::to_string(lane));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "play.txt") << kPlay;
  const fs::path store = dir / "prefs.sqlite3";
  fs::copy_file(lanes->seed, store);

  std::mt19937 random(static_cast<unsigned>(lane) * 7919u + 1u);
  std::uniform_int_distribution<long> at(
      0, std::chrono::duration_cast<std::chrono::microseconds>(lanes->runTime).count());
  for (int k = 0; k < kKillsPerLane; ++k) {
    const int coinsAtStart = Coins(ReadRows(store));
    const pid_t pid = Start(dir);
    if (pid < 0) return fault("cannot start the program");
    int status = 0;
    if (k % 2 == 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
    } else {
      // right after the coins of the level are committed, give or take a few frames
      while (Coins(ReadRows(store)) <= coinsAtStart) {
        if (waitpid(pid, &status, WNOHANG) == pid) return fault("a run ended unpaid");
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(at(random) % 50000));
    }
    const Rows before = ReadRows(store);  // all of it was committed before the kill
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    const std::string run = "kill " + std::to_string(k) + ": ";
    std::vector<std::string> errors;
    std::unique_ptr<PrefsStore> opened;
    {
      // the log is shared by the lanes: one opens at a time, so each hears only its own lines
      static std::mutex opening;
      std::lock_guard lock(opening);
      const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
      });
      opened = PrefsStore::Open(store.string());
      Log::RemoveListener(listener);
    }
    if (opened->IsInMemory() || !errors.empty()) {
      fault(run + "the store did not open cleanly: " + (errors.empty() ? "" : errors[0]));
    }
    opened.reset();
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
        fault(run + "the store was moved aside");
      }
    }
    const Rows after = ReadRows(store);
    for (const auto& [key, value] : before) {
      if (!after.count(key)) fault(run + "lost the key " + key);
    }
    // The script only earns: coins and stars never go down.
    if (Coins(after) < Coins(before)) {
      fault(run + "coins went from " + std::to_string(Coins(before)) + " to " +
            std::to_string(Coins(after)));
    }
    const auto starsAfter = Stars(after);
    for (const auto& [level, stars] : Stars(before)) {
      auto it = starsAfter.find(level);
      if (it == starsAfter.end() || it->second < stars) fault(run + "lost stars of level " + level);
    }
    if (Coins(before) > coinsAtStart) {
      std::lock_guard lock(lanes->mutex);
      ++lanes->killsAfterCoins;
    }
  }
  fs::remove_all(dir);
}

TEST(KillRun, SigkillAtRandomMomentsLosesNothingCommittedAndLeavesTheStoreIntact) {
  Log::SetStderr(false);
  Lanes lanes;
  const fs::path seedDir = fs::temp_directory_path() / ("pt-kill-" + std::to_string(getpid()));
  fs::remove_all(seedDir);
  fs::create_directories(seedDir);
  std::ofstream(seedDir / "play.txt") << kPlay;
  const auto begun = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunWhole(seedDir));
  lanes.runTime = std::chrono::steady_clock::now() - begun;
  lanes.seed = seedDir / "prefs.sqlite3";
  ASSERT_GT(Coins(ReadRows(lanes.seed)), 0);

  std::vector<std::thread> threads;
  for (int lane = 0; lane < kLanes; ++lane) threads.emplace_back(PlayLane, lane, &lanes);
  for (std::thread& t : threads) t.join();
  Log::SetStderr(true);
  fs::remove_all(seedDir);
  for (const std::string& f : lanes.faults) ADD_FAILURE() << f;
  // Each odd kill waits for the level's coins to be committed.
  EXPECT_GE(lanes.killsAfterCoins, kLanes * (kKillsPerLane / 2));
  RecordProperty("kills_after_coins_earned", lanes.killsAfterCoins);
}

}  // namespace
