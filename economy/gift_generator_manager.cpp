/*
 * Takes the pending notification text, splits it at the first dash into a kind and a number, then
 * has the generator create and claim the gift in one go. The stored text is reset before parsing,
 * so a malformed one is not tried again.
 */
#include "economy/gift_generator_manager.h"

#include <charconv>
#include <stdexcept>

#include "economy/gift_defination_brain_physics.h"
#include "economy/notification_controller.h"
#include "platform/engine/log.h"

namespace {

// Accepts only a whole int: "50x" stops before the end, and a number too large for int sets the
// error. "-5" does pass, so the caller has to refuse negative coins itself.
int ParseNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) {
    throw std::invalid_argument("not a number: \"" + text + "\"");
  }
  return value;
}

}  // namespace

void GiftGeneratorManager::Start() {
  if (generator) generator->Init(label.get(), image.get(), image.get());
}

bool GiftGeneratorManager::HandleRewardData() {
  NotificationController* notifications = NotificationController::Instance();
  std::string data = notifications ? notifications->GetRewardData() : std::string();
  if (!testData.empty()) data = testData;
  if (notifications) notifications->ResetRewardData();
  if (data.empty()) return false;
  // With no dash, substr takes the whole text: "coin" passes the kind check and is logged as an
  // error below, while an unknown kind such as "gem-5" returns false silently.
  size_t dash = data.find('-');
  std::string kind = data.substr(0, dash);
  if (kind != "coin" && kind != "ball") return false;
  try {
    if (dash == std::string::npos) throw std::invalid_argument("no value after the kind");
    int value = ParseNumber(data.substr(dash + 1));
    if (!generator) throw std::runtime_error("no gift definition");
    if (kind == "coin") {
      // a negative gift would take coins away
      if (value < 0) throw std::invalid_argument("negative coins: " + std::to_string(value));
      generator->CreateGiftCoin(value);
    } else {
      generator->CreateGiftBall();  // any number will do for a ball
    }
    generator->ClaimGift();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("Error when handle notification reward: ") + e.what());
    return false;
  }
}
