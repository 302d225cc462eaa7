/*
 * Connects the application to the notification bridge, a Java object reached by method name. Awake
 * obtains the bridge and the current activity once, and the other methods pass that activity along
 * with each call. They do nothing while either object is empty, so a failed setup turns them into
 * no-ops. Errors come back as values and are logged.
 */
#include "economy/notification_controller.h"

#include "platform/engine/log.h"

namespace {

// The bridge's callback object; runs the claim action when the bridge reports a tap.
class CallBackNotification : public JavaObject {
 public:
  explicit CallBackNotification(std::function<void()> action) : onClaimReward(std::move(action)) {}
  const std::string& className() const override {
    static const std::string name = "CallBackNotification";
    return name;
  }
  JavaResult Call(const std::string& method, const std::vector<JavaValue>&) override {
    // The name is the contract with the bridge and must match exactly; another name gets an error
    // result and leaves the claim action alone.
    if (method != "OnClickClaimReward") return {false, {}, "NoSuchMethodError: " + method};
    if (onClaimReward) onClaimReward();
    return {true, {}, {}};
  }
  std::function<void()> onClaimReward;
};

}  // namespace

void NotificationController::Awake() {
  if (!InitSingleTon()) return;
  JavaObjectResult bridge = JavaBridge::NewObject(kBridgeClass);
  if (!bridge.error.empty()) {
    Log::Error(bridge.error);
    return;
  }
  javaObj = bridge.object;
  if (!javaObj) Log::Error("Java Obj is null");
  // Reached even when the bridge object came back empty, so the activity is still looked up and an
  // empty one is logged too.
  JavaObjectResult activity = JavaBridge::CurrentActivity();
  if (!activity.error.empty()) {
    Log::Error(activity.error);
    return;
  }
  context = activity.object;
  if (!context) Log::Info("Activity is null");
}

std::string NotificationController::GetRewardData() {
  if (!context || !javaObj) return {};
  JavaResult result = javaObj->Call("GetRewardData", {context});
  if (!result.ok) {
    Log::Error(result.error);
    return {};
  }
  // A successful call may still carry another kind of value, on which std::get would throw; that
  // case reads as no reward text.
  if (!std::holds_alternative<std::string>(result.value)) return {};
  return std::get<std::string>(result.value);
}

void NotificationController::ResetRewardData() {
  if (!context || !javaObj) return;
  JavaResult result = javaObj->Call("SetRewardData", {context, std::string()});
  if (!result.ok) Log::Error(result.error);
}

// Wraps the action in an object the bridge can call by name. If setup failed, the action is
// dropped without a message.
void NotificationController::SetCallbacks(std::function<void()> onClaimReward) {
  if (!context || !javaObj) return;
  auto callbacks = std::make_shared<CallBackNotification>(std::move(onClaimReward));
  JavaResult result = javaObj->Call("SetCallBack", {context, callbacks});
  if (!result.ok) Log::Error(result.error);
}
