#include "platform/services/desktop/java_bridge_desktop.h"

#include <map>
#include <set>
#include <utility>

#include "platform/services/desktop/notification_bridge_desktop.h"
#include "platform/services/desktop/sandbox_native_ads_bridge.h"

namespace {

struct BridgeState {
  std::map<std::string, DesktopJavaBridge::Factory> classes;
  std::vector<JavaCallRecord> calls;
  std::set<std::string> unavailable;
  bool activityUnavailable = false;
  std::map<std::pair<std::string, std::string>, std::string> failures;
};

// The running activity: a plain object with no methods of interest here.
class ActivityStandIn : public JavaStandIn {
 public:
  JavaResult Invoke(const std::string& method, const std::vector<JavaValue>&) override {
    return {
        false, {}, "NoSuchMethodError: " + std::string(JavaBridge::kPlayerClass) + "." + method};
  }
};

// The variant must hold exactly T, as nothing is converted: a bool or a string passed where an int
// is expected does not match.
template <class T>
bool OneArgOf(const std::vector<JavaValue>& args) {
  return args.size() == 1 && std::holds_alternative<T>(args[0]);
}

// The initialising lambda runs once, on first access, so the built-in classes are present before
// any lookup. A later RegisterClass with the same name replaces the built-in factory.
BridgeState& State() {
  static BridgeState state = [] {
    BridgeState s;
    s.classes[NativeHelperBridgeStandIn::kClassName] = [](const std::vector<JavaValue>&) {
      return std::make_unique<NativeHelperBridgeStandIn>();
    };
    s.classes[SandboxNativeAdsBridge::kClassName] = [](const std::vector<JavaValue>&) {
      return std::make_unique<SandboxNativeAdsBridge>();
    };
    s.classes[NotificationBridgeStandIn::kClassName] = [](const std::vector<JavaValue>&) {
      return std::make_unique<NotificationBridgeStandIn>();
    };
    return s;
  }();
  return state;
}

class DesktopJavaObject : public JavaObject {
 public:
  DesktopJavaObject(std::string className, std::unique_ptr<JavaStandIn> standIn)
      : className_(std::move(className)), standIn_(std::move(standIn)) {}
  const std::string& className() const override { return className_; }
  JavaResult Call(const std::string& method, const std::vector<JavaValue>& args) override {
    BridgeState& state = State();
    state.calls.push_back({className_, method, args});
    auto failure = state.failures.find({className_, method});
    if (failure != state.failures.end()) return {false, {}, failure->second};
    return standIn_->Invoke(method, args);
  }

 private:
  std::string className_;
  std::unique_ptr<JavaStandIn> standIn_;
};

}  // namespace

JavaObjectResult JavaBridge::NewObject(const std::string& className,
                                       const std::vector<JavaValue>& args) {
  BridgeState& state = State();
  state.calls.push_back({className, "<init>", args});
  // The order of the checks matters. An unavailable class yields no object and no error text, even
  // if a failure is also set for it; next comes a failure set for "<init>", and only then is an
  // unknown class reported.
  if (state.unavailable.count(className)) return {};
  auto failure = state.failures.find({className, "<init>"});
  if (failure != state.failures.end()) return {nullptr, failure->second};
  auto it = state.classes.find(className);
  if (it == state.classes.end()) return {nullptr, "ClassNotFoundException: " + className};
  return {std::make_shared<DesktopJavaObject>(className, it->second(args)), {}};
}

JavaObjectResult JavaBridge::GetStatic(const std::string& className, const std::string& field) {
  BridgeState& state = State();
  state.calls.push_back({className, "<static>" + field, {}});
  if (className == kPlayerClass && field == kCurrentActivityField) {
    if (state.activityUnavailable) return {};
    return {std::make_shared<DesktopJavaObject>(className, std::make_unique<ActivityStandIn>()),
            {}};
  }
  return {nullptr, "NoSuchFieldError: " + className + "." + field};
}

void DesktopJavaBridge::RegisterClass(const std::string& className, Factory factory) {
  State().classes[className] = std::move(factory);
}

// This refers to the live log: it grows with later calls and Reset empties it, so copy it to keep
// a snapshot.
const std::vector<JavaCallRecord>& DesktopJavaBridge::Calls() {
  return State().calls;
}

// Registered classes stay, including those added or replaced through RegisterClass; only the log
// and the simulated failures go.
void DesktopJavaBridge::Reset() {
  BridgeState& state = State();
  state.calls.clear();
  state.unavailable.clear();
  state.activityUnavailable = false;
  state.failures.clear();
}

void DesktopJavaBridge::SetClassUnavailable(const std::string& className, bool unavailable) {
  if (unavailable) {
    State().unavailable.insert(className);
  } else {
    State().unavailable.erase(className);
  }
}

void DesktopJavaBridge::SetActivityUnavailable(bool unavailable) {
  State().activityUnavailable = unavailable;
}

void DesktopJavaBridge::SetMethodFailure(const std::string& className, const std::string& method,
                                         std::string error) {
  if (error.empty()) {
    State().failures.erase({className, method});
  } else {
    State().failures[{className, method}] = std::move(error);
  }
}

JavaResult NativeHelperBridgeStandIn::Invoke(const std::string& method,
                                             const std::vector<JavaValue>& args) {
  bool known = false;
  // Name, argument count and argument type must all match. A null activity is refused like an
  // unknown method, so passing the result of a failed activity read shows up as an error.
  if (method == "SetActivity") {
    known = OneArgOf<std::shared_ptr<JavaObject>>(args) &&
            std::get<std::shared_ptr<JavaObject>>(args[0]) != nullptr;
  } else if (method == "SetActiveTime") {
    known = OneArgOf<int>(args);
  } else if (method == "DisableAds") {
    known = args.empty();
  }
  if (!known) return {false, {}, "NoSuchMethodError: " + std::string(kClassName) + "." + method};
  return {true, {}, {}};
}
