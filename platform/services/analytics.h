#pragma once
// The analytics service: named custom events with optional named values. On the desktop each
// event is appended as one JSON line to analytics.jsonl in the data folder and kept in memory
// for tests; nothing is awaited and a write failure is only logged.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct AnalyticsEvent {
  std::string name;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  long long time = 0;  // seconds since 1970 (UTC)
};

class Analytics {
 public:
  static void LogEvent(const std::string& name,
                       const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());
  // Events sent during this run, oldest first.
  static const std::vector<AnalyticsEvent>& Sent();
  static void ClearSent();
};
