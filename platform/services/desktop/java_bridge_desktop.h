#pragma once
// The desktop stand-in behind JavaBridge: every creation, static read and call is recorded
// in order, stand-in classes answer their known methods, and tests can make any class or
// the current activity unavailable, or make a method fail.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/java_bridge.h"

struct JavaCallRecord {
  std::string object;  // class name
  std::string method;  // "<init>" for a creation, "<static>" + field for a static read
  std::vector<JavaValue> args;
};

// One stand-in class: answers a method call with a result (ok or failure).
class JavaStandIn {
 public:
  virtual ~JavaStandIn() = default;
  virtual JavaResult Invoke(const std::string& method, const std::vector<JavaValue>& args) = 0;
};

class DesktopJavaBridge {
 public:
  using Factory = std::function<std::unique_ptr<JavaStandIn>(const std::vector<JavaValue>&)>;

  // Stand-in classes by name; the built-in ones are registered on first use.
  static void RegisterClass(const std::string& className, Factory factory);

  static const std::vector<JavaCallRecord>& Calls();
  // Forgets the recorded calls and every failure set below (tests start from here).
  static void Reset();

  // Making an object of this class gives nothing (no error).
  static void SetClassUnavailable(const std::string& className, bool unavailable = true);
  // The player class's current activity reads as absent.
  static void SetActivityUnavailable(bool unavailable = true);
  // Calls of this method fail with `error` (empty clears it).
  static void SetMethodFailure(const std::string& className, const std::string& method,
                               std::string error);
};

// The stand-in of the application's helper component: takes "SetActivity" (an object),
// "SetActiveTime" (an int) and "DisableAds" (no arguments); anything else fails as Java would.
class NativeHelperBridgeStandIn : public JavaStandIn {
 public:
  static constexpr const char* kClassName = "NativeHelperBridge";
  JavaResult Invoke(const std::string& method, const std::vector<JavaValue>& args) override;
};
