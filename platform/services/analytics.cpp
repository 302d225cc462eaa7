#include "platform/services/analytics.h"

#include <ctime>
#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace {
std::vector<AnalyticsEvent>& SentEvents() {
  static std::vector<AnalyticsEvent> sent;
  return sent;
}
}  // namespace

void Analytics::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
  AnalyticsEvent event{name, parameters, static_cast<long long>(std::time(nullptr))};
  nlohmann::ordered_json line = {
      {"name", event.name}, {"parameters", event.parameters}, {"time", event.time}};
  std::ofstream out(Application::persistentDataPath() + "/analytics.jsonl", std::ios::app);
  if (out) {
    out << line.dump() << '\n';
  } else {
    Log::Error("analytics: cannot append to " + Application::persistentDataPath() +
               "/analytics.jsonl");
  }
  SentEvents().push_back(std::move(event));
}

const std::vector<AnalyticsEvent>& Analytics::Sent() { return SentEvents(); }

void Analytics::ClearSent() { SentEvents().clear(); }
