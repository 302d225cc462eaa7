/*
 * Sends a named event to Analytics, then writes the same name and any parameters to the debug log.
 */
#include "analytics/custom_event_tracker.h"

#include "core/qor_log.h"
#include "platform/services/analytics.h"

void CustomEventTracker::TriggerEvent(const std::string& customEventName) {
  Analytics::LogEvent(customEventName);
  Qor_DebugHelper::LogFormat("Log event: {0}", customEventName);
}

void CustomEventTracker::TriggerEvent(const std::string& customEventName,
                                      const std::map<std::string, std::string>& eventData) {
  // Made an object explicitly, so an empty map is sent as {} and not as null; keys follow the
  // map's sorted order.
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [key, value] : eventData) parameters[key] = value;
  Analytics::LogEvent(customEventName, parameters);
  Qor_DebugHelper::LogFormat("Log event: {0}:\n{1}", customEventName, parameters.dump());
}
