#pragma once
// Reads and clears the reward text that the notification bridge holds when the player opened
// the application from a notification.

#include <functional>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "platform/services/java_bridge.h"

class NotificationController : public SingletonDontDestroyMono<NotificationController> {
 public:
  static constexpr const char* kBridgeClass = "NotificationBridge";

  std::shared_ptr<JavaObject> context;  // the current activity; empty when the platform has none
  std::shared_ptr<JavaObject> javaObj;  // the bridge

  std::string GetRewardData();
  void ResetRewardData();
  void SetCallbacks(std::function<void()> onClaimReward);

 protected:
  void Awake() override;
};
