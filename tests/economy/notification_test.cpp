// Notification rewards: the pending text in the data folder, read once through the bridge's
// desktop stand-in and turned into a gift.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "economy/economy_fixture.h"
#include "economy/gift_defination_brain_physics.h"
#include "economy/gift_generator_manager.h"
#include "economy/money_manager.h"
#include "economy/notification_controller.h"
#include "games/physics/popup_reward.h"
#include "platform/engine/application.h"
#include "platform/services/desktop/java_bridge_desktop.h"
#include "platform/services/desktop/notification_bridge_desktop.h"

namespace fs = std::filesystem;
using namespace GameBrainPhysics;

namespace {

// Gives each test its own data folder and records log lines and shown rewards, so a test can check
// what was paid, reported and left on disk.
class NotificationTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    DesktopJavaBridge::Reset();
    // The process id keeps test processes running side by side out of each other's folder;
    // remove_all clears leftovers from an earlier process with the same id.
    folder = fs::temp_directory_path() / ("pt-notify-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Application::SetPersistentDataPath(folder.string());
    listener =
        Log::AddListener([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    BrainPhysics_PopupReward::observer = [this](SpritePtr, const std::string& text, bool coin) {
      rewards.push_back(text + (coin ? " coin" : ""));
    };
  }
  // The observer and the listener both capture `this` and are reached through globals, so they are
  // detached before the fixture dies, and before the engine's own teardown can log into them.
  void TearDown() override {
    BrainPhysics_PopupReward::observer = nullptr;
    Log::RemoveListener(listener);
    EconomyTest::TearDown();
    DesktopJavaBridge::Reset();
    fs::remove_all(folder);
  }
  // The pending reward as the application finds it at start, and its two services.
  GiftGeneratorManager* StartWith(const std::string& pending) {
    // The temporary stream closes at the end of this statement, so the text is on disk before any
    // service starts.
    std::ofstream(folder / NotificationBridgeStandIn::kRewardFileName) << pending;
    auto services = GameObject::New("Notifications");
    services->AddComponent<NotificationController>();
    auto* gifts = services->AddComponent<GiftGeneratorManager>();
    gifts->generator = services->AddComponent<GiftDefination_BrainPhysics>();
    SceneManager::GetActiveScene().Add(std::move(services));
    engine->Step();
    return gifts;
  }
  bool Logged(const std::string& text) const {
    // Matches part of a line, so a caller can give just the fixed beginning of a message.
    for (const auto& line : logged) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  fs::path folder;
  int listener = 0;
  std::vector<std::string> logged;
  std::vector<std::string> rewards;
};

TEST_F(NotificationTest, ACoinRewardPaysOnceAndIsConsumedByTheFirstRead) {
  // The trailing newline must not spoil the amount: the text still pays 500.
  GiftGeneratorManager* gifts = StartWith("coin-500\n");
  EXPECT_TRUE(gifts->HandleRewardData());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 500);
  EXPECT_EQ(rewards, std::vector<std::string>{"+500 coin"});
  EXPECT_FALSE(fs::exists(folder / NotificationBridgeStandIn::kRewardFileName));
  EXPECT_FALSE(gifts->HandleRewardData());
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 500);
}

TEST_F(NotificationTest, MalformedTextsAreLoggedOrIgnoredAndClearedAnyway) {
  struct Case {
    const char* text;
    bool logged;
  };
  // The first three are logged as errors, and "coin--500" must not be taken as minus 500. "gem-5"
  // has the right shape and is dropped without a log line. All four return false and lose their
  // file.
  for (Case c :
       {Case{"ball-x", true}, Case{"coin", true}, Case{"coin--500", true}, Case{"gem-5", false}}) {
    logged.clear();
    GiftGeneratorManager* gifts = StartWith(c.text);
    EXPECT_FALSE(gifts->HandleRewardData()) << c.text;
    EXPECT_EQ(Logged("Error when handle notification reward: "), c.logged) << c.text;
    EXPECT_FALSE(fs::exists(folder / NotificationBridgeStandIn::kRewardFileName)) << c.text;
    EXPECT_EQ(MoneyManager::Instance()->GetMoney(), 0) << c.text;
    // Destroyed at once, so the next text meets a fresh pair of services and not the previous ones
    // as well.
    DestroyImmediate(gifts->gameObject());
  }
  EXPECT_TRUE(rewards.empty());
}

TEST_F(NotificationTest, WithoutAnActivityThereIsNoRewardAndNothingIsCleared) {
  // Set before StartWith, since the missing activity is already logged by the time the services
  // have run their first frame.
  DesktopJavaBridge::SetActivityUnavailable();
  GiftGeneratorManager* gifts = StartWith("coin-500");
  EXPECT_TRUE(Logged("Activity is null"));
  EXPECT_FALSE(gifts->HandleRewardData());
  EXPECT_TRUE(fs::exists(folder / NotificationBridgeStandIn::kRewardFileName));
}

}  // namespace
