#pragma once
// Reading members of the application configuration (Application::Config), one way for every
// reader: a missing member keeps the code value; an unusable one is logged by its path only
// (some members are secrets) and keeps the code value too.

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace app_config {

// The section `name` of the configuration; an empty object when it is absent or no object.
const nlohmann::ordered_json& Section(std::string_view name);

void LogUnusable(std::string_view where, std::string_view name);

// Sets `target` to `read(member)` for member `name` of `values` (found at `where`); `read`
// throws on a value it cannot use. True when the member was there and usable.
template <class T, class Read>
bool ReadMember(const nlohmann::ordered_json& values, std::string_view where, const char* name,
                T& target, Read&& read) {
  if (!values.is_object()) return false;
  auto it = values.find(name);
  if (it == values.end()) return false;
  try {
    target = read(*it);
    return true;
  } catch (const std::exception&) {
    LogUnusable(where, name);
    return false;
  }
}

// A plain value: a bool from true or false only, a number from a number, a text from a text.
template <class T>
T Plain(const nlohmann::ordered_json& value) {
  bool usable = std::is_same_v<T, bool>          ? value.is_boolean()
                : std::is_arithmetic_v<T>        ? value.is_number()
                : std::is_same_v<T, std::string> ? value.is_string()
                                                 : true;
  if (!usable) throw std::invalid_argument("wrong kind of value");
  return value.template get<T>();
}

template <class T>
bool ReadMember(const nlohmann::ordered_json& values, std::string_view where, const char* name,
                T& target) {
  return ReadMember(values, where, name, target, Plain<T>);
}

}  // namespace app_config
