/*
 * Runs each remote configuration test against an emptied preferences file, cleared event listeners
 * and an engine of its own, then takes them down again. A log listener copies every reported line
 * into a vector, which the counting helpers search by level and leading text. Tests whose result
 * needs several frames drive the engine through the stepping helper, which gives up after a time
 * limit. A derived fixture that overrides SetUp has to call this one first, because it clears the
 * listeners registered before it.
 */
#pragma once
// A fresh engine, a real preferences file, a clean bus and Java stand-in, and the log lines
// of the test, for the remote configuration tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/json_record.h"
#include "core/event_manager.h"
#include "core/singleton.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/desktop/java_bridge_desktop.h"
#include "platform/storage/player_prefs.h"

inline constexpr const char* kTestKey = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kTestIv = "fedcba9876543210";

class RemoteConfigTest : public ::testing::Test {
 protected:
  struct Line {
    LogLevel level;
    std::string text;
  };

  void SetUp() override {
    Log::SetStderr(false);
    // The listener captures this fixture, so TearDown has to remove it before the object goes. The
    // text is copied because a string_view does not own its characters.
    logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
    // Process id and test name keep test processes running side by side off each other's file.
    prefsPath_ = std::filesystem::temp_directory_path() /
                 ("pt-remote-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
    std::filesystem::remove(prefsPath_);
    PlayerPrefs::Open(prefsPath_.string());
    ResetPlainSingletons();
    EventManager::Instance()->RemoveAllListeners();
    DesktopJavaBridge::Reset();
    SetAppVersion("1.0.0");
    engine = std::make_unique<Engine>(EngineSettings{7});
  }

  void TearDown() override {
    // The engine goes first, so whatever its destruction runs still finds the preferences open.
    engine.reset();
    EventManager::Instance()->RemoveAllListeners();
    PlayerPrefs::Close();
    std::filesystem::remove(prefsPath_);
    Application::SetConfig(Json::object());
    Log::RemoveListener(logListener_);
    Log::SetStderr(true);
  }

  static void SetAppVersion(const std::string& version, Json extra = Json::object()) {
    Json config = std::move(extra);
    // Written after `extra` is taken over, so this section wins over an "Application" entry in it.
    config["Application"] = {{"identifier", "com.puzzletrio.test"}, {"version", version}};
    Application::SetConfig(std::move(config));
  }

  // Steps frames until `done` holds or `seconds` of real time passed.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    // The steady clock keeps the limit unaffected by changes to the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  int Count(LogLevel level, const std::string& prefix) const {
    int n = 0;
    for (const Line& line : lines) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (line.level == level && line.text.rfind(prefix, 0) == 0) ++n;
    }
    return n;
  }
  bool Logged(LogLevel level, const std::string& prefix) const { return Count(level, prefix) > 0; }
  std::string AllLines() const {
    std::string all;
    for (const Line& line : lines) all += line.text + "\n";
    return all;
  }

  std::unique_ptr<Engine> engine;
  std::vector<Line> lines;

 private:
  int logListener_ = 0;
  std::filesystem::path prefsPath_;
};
