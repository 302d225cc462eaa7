#pragma once
// Calls into Java objects of the application on the device: make an object of a named class,
// call its methods, read a static object field. On the desktop a stand-in answers (see
// platform/desktop/java_bridge_desktop.h). Failures come back as results, never as throws.

#include <memory>
#include <string>
#include <variant>
#include <vector>

class JavaObject;

// An argument or result: nothing, a primitive, a string or another Java object.
using JavaValue = std::variant<std::monostate, bool, int, long long, float, double, std::string,
                               std::shared_ptr<JavaObject>>;

// Readable form of a value: "null", "true", "42", "\"text\"", or "<ClassName>".
std::string JavaValueText(const JavaValue& value);

struct JavaResult {
  bool ok = false;
  JavaValue value;    // the method's result (monostate for void)
  std::string error;  // one line, the Java failure, when not ok
};

class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual const std::string& className() const = 0;
  // Calls an instance method with these arguments.
  virtual JavaResult Call(const std::string& method, const std::vector<JavaValue>& args) = 0;
};

struct JavaObjectResult {
  std::shared_ptr<JavaObject> object;  // may be empty without an error: the class gave nothing
  std::string error;                   // non-empty when making the object failed
};

class JavaBridge {
 public:
  // The class whose static "currentActivity" is the running activity.
  static constexpr const char* kPlayerClass = "com.puzzletrio.player.PlayerActivity";
  static constexpr const char* kCurrentActivityField = "currentActivity";

  // A new object of `className` made with these constructor arguments.
  static JavaObjectResult NewObject(const std::string& className,
                                    const std::vector<JavaValue>& args = {});
  // A static object field of a class.
  static JavaObjectResult GetStatic(const std::string& className, const std::string& field);
  // The static "currentActivity" of the player class.
  static JavaObjectResult CurrentActivity() {
    return GetStatic(kPlayerClass, kCurrentActivityField);
  }

  // The application's own helper on the device, which takes work from the game.
  static constexpr const char* kNativeHelperClass = "NativeHelperBridge";
  // Makes the helper, hands it the running activity and calls `method` with `args`: the one
  // way work is handed to the device. Empty when it went through; otherwise the line to log:
  // "Java Obj is null", "Activity is null", or `failPrefix` followed by the Java failure.
  static std::string HandToNativeHelper(const std::string& failPrefix, const std::string& method,
                                        const std::vector<JavaValue>& args = {});
};
