/*
 * Checks that events reach the analytics service both in memory and on disk, where each event is
 * one JSON object on its own line. The folder and the list of sent events are shared by the whole
 * process, so each test clears the list first and puts the previous folder back at the end.
 * Process ids in the temporary folder names keep parallel runs apart.
 */
#include "analytics/custom_event_tracker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/analytics.h"

namespace fs = std::filesystem;

TEST(CustomEventTracker, EventsAreKeptAndAppendedAsJsonLines) {
  fs::path dir = fs::temp_directory_path() / ("pt-analytics-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string previous = Analytics::Folder();
  Analytics::SetFolder(dir.string());
  Analytics::ClearSent();

  CustomEventTracker::Instance()->TriggerEvent("switch_to_Game_BlockPuzzle");
  CustomEventTracker::Instance()->TriggerEvent("claim_hint", {{"level", "3"}});

  // Stops here on a wrong count, since the next line indexes the list.
  ASSERT_EQ(Analytics::Sent().size(), 2u);
  EXPECT_EQ(Analytics::Sent()[0].name, "switch_to_Game_BlockPuzzle");
  std::ifstream in(dir / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
  EXPECT_EQ(a["name"], "switch_to_Game_BlockPuzzle");
  EXPECT_TRUE(a["parameters"].empty());
  EXPECT_GT(a["time"].get<long long>(), 0);
  EXPECT_EQ(b["parameters"]["level"], "3");

  Analytics::SetFolder(previous);
  fs::remove_all(dir);
}

// Without a folder nothing lands on disk (a test or tool run never litters where it starts),
// and memory keeps only the latest events.
TEST(CustomEventTracker, NoFolderWritesNothingAndMemoryIsBounded) {
  fs::path dir = fs::temp_directory_path() / ("pt-analytics-cwd-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path start = fs::current_path();
  // Working from an empty folder makes a stray file written to a relative path show up in the
  // is_empty check.
  fs::current_path(dir);
  std::string previous = Analytics::Folder();
  Analytics::SetFolder("");
  Analytics::ClearSent();
  for (size_t i = 0; i < Analytics::kKeptEvents + 10; ++i) {
    Analytics::LogEvent("e" + std::to_string(i));
  }
  EXPECT_TRUE(fs::is_empty(dir));
  ASSERT_EQ(Analytics::Sent().size(), Analytics::kKeptEvents);
  // Ten events over the limit push out e0 to e9, so the oldest one kept is e10.
  EXPECT_EQ(Analytics::Sent().front().name, "e10");
  EXPECT_EQ(Analytics::Sent().back().name, "e" + std::to_string(Analytics::kKeptEvents + 9));
  Analytics::ClearSent();
  Analytics::SetFolder(previous);
  fs::current_path(start);
  fs::remove_all(dir);
}
