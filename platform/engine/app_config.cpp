/*
 * Looks up a section of the application configuration and logs values that readers could not use.
 */
#include "platform/engine/app_config.h"

#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace app_config {

const nlohmann::ordered_json& Section(std::string_view name) {
  // Being static, the fallback can be returned by reference. A reference into the real
  // configuration, by contrast, must not be kept across Application::SetConfig.
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
  const nlohmann::ordered_json& config = Application::Config();
  auto it = config.find(name);
  return it != config.end() && it->is_object() ? *it : empty;
}

void LogUnusable(std::string_view where, std::string_view name) {
  Log::Error("Unusable configuration value " + std::string(where) + "." + std::string(name) +
             "; the code value stays");
}

}  // namespace app_config
