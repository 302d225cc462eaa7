/*
 * Turns a stored JSON text into a list of keys.
 */
#include "core/owned_list.h"

#include <nlohmann/json.hpp>

namespace owned_list {

bool Parse(const std::string& text, std::vector<std::string>* list) {
  list->clear();
  if (text.empty()) return true;
  // With exceptions off, malformed text gives a discarded value, which fails the array test.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_array()) return false;
  for (const auto& item : parsed) {
    if (item.is_string()) list->push_back(item.get<std::string>());
  }
  return true;
}

}  // namespace owned_list
