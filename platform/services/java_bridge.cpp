/*
 * Renders bridge values as readable text and runs the fixed sequence that passes work to the
 * device: make the helper, fetch the activity, set it on the helper, then call the requested
 * method.
 */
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

std::string JavaBridge::HandToNativeHelper(const std::string& failPrefix, const std::string& method,
                                           const std::vector<JavaValue>& args) {
  JavaObjectResult helper = NewObject(kNativeHelperClass);
  // The error is tested before the object, because an empty object without an error is a separate
  // outcome whose text goes out without failPrefix.
  if (!helper.error.empty()) return failPrefix + helper.error;
  if (!helper.object) return "Java Obj is null";
  JavaObjectResult activity = CurrentActivity();
  if (!activity.error.empty()) return failPrefix + activity.error;
  if (!activity.object) return "Activity is null";
  JavaResult result = helper.object->Call("SetActivity", {activity.object});
  // Skipped when SetActivity failed, so the error returned belongs to the first call that went
  // wrong.
  if (result.ok) result = helper.object->Call(method, args);
  return result.ok ? std::string() : failPrefix + result.error;
}
