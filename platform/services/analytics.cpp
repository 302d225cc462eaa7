/*
 * Turns each logged event into a record, appends it to the file as one JSON line when a folder is
 * set, then moves it into a bounded in-memory queue. Folder and queue are function-local statics,
 * built on first use, so logging does not depend on the initialisation order of other globals.
 */
#include "platform/services/analytics.h"

#include <ctime>
#include <fstream>

#include "platform/engine/log.h"

namespace {
std::deque<AnalyticsEvent>& SentEvents() {
  static std::deque<AnalyticsEvent> sent;
  return sent;
}
std::string& SinkFolder() {
  static std::string folder;
  return folder;
}
}  // namespace

void Analytics::SetFolder(std::string folder) {
  SinkFolder() = std::move(folder);
}

const std::string& Analytics::Folder() {
  return SinkFolder();
}

void Analytics::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
  AnalyticsEvent event{name, parameters, static_cast<long long>(std::time(nullptr))};
  if (!SinkFolder().empty()) {
    nlohmann::ordered_json line = {
        {"name", event.name}, {"parameters", event.parameters}, {"time", event.time}};
    const std::string path = SinkFolder() + "/analytics.jsonl";
    std::ofstream out(path, std::ios::app);
    if (out) out << line.dump() << '\n' << std::flush;
    // Flushing first lets this one test catch a failed open as well as a failed write.
    if (!out) Log::Error("analytics: cannot append to " + path);
  }
  std::deque<AnalyticsEvent>& sent = SentEvents();
  sent.push_back(std::move(event));
  while (sent.size() > kKeptEvents) sent.pop_front();
}

const std::deque<AnalyticsEvent>& Analytics::Sent() {
  return SentEvents();
}

void Analytics::ClearSent() {
  SentEvents().clear();
}
