#include "platform/services/java_bridge.h"

#include <type_traits>

std::string JavaValueText(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "\"" + v + "\"";
        } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
          return v ? "<" + v->className() + ">" : "null";
        } else {
          return std::to_string(v);
        }
      },
      value);
}
