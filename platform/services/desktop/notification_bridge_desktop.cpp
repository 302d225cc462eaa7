/*
 * Answers the notification bridge's calls from a text file instead of a real notification. Invoke
 * matches the method name together with its argument count and types, then reads or rewrites the
 * file; no copy is held in memory, so an edit made while the game runs is seen by the next read.
 */
#include "platform/services/desktop/notification_bridge_desktop.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace {

// Checks that the first argument is a non-null object; the empty test must come first because
// args[0] is read next.
bool HasActivity(const std::vector<JavaValue>& args) {
  return !args.empty() && std::holds_alternative<std::shared_ptr<JavaObject>>(args[0]) &&
         std::get<std::shared_ptr<JavaObject>>(args[0]) != nullptr;
}

std::string ReadReward() {
  std::ifstream in(NotificationBridgeStandIn::RewardFilePath(), std::ios::binary);
  // A missing file reads as an empty text, the same answer as a file holding only spaces and line
  // breaks.
  if (!in) return {};
  std::string text{std::istreambuf_iterator<char>(in), {}};
  // a file written by hand usually ends with a line break
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

void WriteReward(const std::string& text) {
  std::error_code error;
  std::string path = NotificationBridgeStandIn::RewardFilePath();
  if (text.empty()) {
    // Removing a file that does not exist leaves the error clear, so clearing twice logs nothing.
    std::filesystem::remove(path, error);
  } else {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  if (error) Log::Error("Notification reward file not cleared: " + error.message());
}

}  // namespace

std::string NotificationBridgeStandIn::RewardFilePath() {
  return Application::persistentDataPath() + "/" + kRewardFileName;
}

JavaResult NotificationBridgeStandIn::Invoke(const std::string& method,
                                             const std::vector<JavaValue>& args) {
  if (method == "GetRewardData" && args.size() == 1 && HasActivity(args)) {
    return {true, ReadReward(), {}};
  }
  if (method == "SetRewardData" && args.size() == 2 && HasActivity(args) &&
      std::holds_alternative<std::string>(args[1])) {
    WriteReward(std::get<std::string>(args[1]));
    return {true, {}, {}};
  }
  // The callback is accepted but not kept, so it is not called from here.
  if (method == "SetCallBack" && args.size() == 2 && HasActivity(args)) return {true, {}, {}};
  return {false, {}, "NoSuchMethodError: " + std::string(kClassName) + "." + method};
}
