#pragma once
// The desktop stand-in of the notification bridge. The pending reward text lives in the file
// "notification_reward.txt" of the data folder, so a run can be started as if a notification
// had been tapped; "SetRewardData" replaces it (an empty text removes the file).

#include <string>

#include "platform/services/desktop/java_bridge_desktop.h"

class NotificationBridgeStandIn : public JavaStandIn {
 public:
  static constexpr const char* kClassName = "NotificationBridge";
  static constexpr const char* kRewardFileName = "notification_reward.txt";

  static std::string RewardFilePath();
  JavaResult Invoke(const std::string& method, const std::vector<JavaValue>& args) override;
};
