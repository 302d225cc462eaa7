#pragma once
// The analytics service: named custom events with optional named values. On the desktop each
// event is appended as one JSON line to analytics.jsonl in the folder the sink was given (none:
// nothing is written), and the latest ones are kept in memory for tests; nothing is awaited and
// a write failure is only logged.

#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>

struct AnalyticsEvent {
  std::string name;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  long long time = 0;  // seconds since 1970 (UTC)
};

class Analytics {
 public:
  // Older events are dropped from memory beyond this many; the file keeps them all.
  static constexpr size_t kKeptEvents = 256;

  static void LogEvent(const std::string& name,
                       const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());
  // The folder of analytics.jsonl: the game's data folder; empty writes no file.
  static void SetFolder(std::string folder);
  static const std::string& Folder();
  // The latest events sent during this run, oldest first.
  static const std::deque<AnalyticsEvent>& Sent();
  static void ClearSent();
};
