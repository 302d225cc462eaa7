#include "analytics/custom_event_tracker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/application.h"
#include "platform/services/analytics.h"

namespace fs = std::filesystem;

TEST(CustomEventTracker, EventsAreKeptAndAppendedAsJsonLines) {
  fs::path dir = fs::temp_directory_path() / ("pt-analytics-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string previous = Application::persistentDataPath();
  Application::SetPersistentDataPath(dir.string());
  Analytics::ClearSent();

  CustomEventTracker::Instance()->TriggerEvent("switch_to_Game_BlockPuzzle");
  CustomEventTracker::Instance()->TriggerEvent("claim_hint", {{"level", "3"}});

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

  Application::SetPersistentDataPath(previous);
  fs::remove_all(dir);
}
