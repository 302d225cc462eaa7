// Rating prompts: when the prompt comes, what accepting and cancelling do, and the plain
// store-page button.

#include "analytics/rate_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "analytics/button_rate.h"
#include "analytics/menu_ask_for_rate.h"
#include "app/scenes/dialog_templates.h"
#include "config/remote_settings_manager.h"
#include "core/event_manager.h"
#include "core/menu_manager.h"
#include "core/shared_events.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/services/app_info.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/style.h"

namespace {

// Runs the controller in a small scene with a menu manager that knows the rating prompt. Tests
// drive it through game events and stepped time, then read the stored counts and the recorded
// store addresses.
class RateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    PlayerPrefs::Close();
    engine = std::make_unique<Engine>();
    // Clears listeners left by earlier tests. It has to happen before the step at the end of
    // SetUp, which is when this controller subscribes.
    EventManager::Instance()->RemoveAllListeners();
    // Store addresses are recorded instead of opened, and the tests read them back.
    AppInfo::SetRecordOnly(true);
    AppInfo::ClearOpenedAddresses();
    Application::SetConfig({{"Application", {{"identifier", "com.example.trio"}}}});
    dialog_templates::Register();  // the rating prompt among them
    auto menus = UiStyle::NewCanvas("Menus", 100);
    menus->AddComponent<MenuManager>()->dialogTemplates = {
        DialogTemplate::Of<MenuAskForRate>(MenuAskForRate::kTemplateName)};
    SceneManager::GetActiveScene().Add(std::move(menus));
    auto holder = GameObject::New("Rate");
    rate = holder->AddComponent<RateController>();
    holder->AddComponent<RemoteSettingsManager>();
    SceneManager::GetActiveScene().Add(std::move(holder));
    engine->Step();  // the controller subscribes when it starts
  }
  void TearDown() override {
    engine.reset();
    Application::SetConfig(nlohmann::ordered_json::object());
    Log::SetStderr(true);
  }
  // One finished level, then the start of the next; whether the prompt came.
  bool PlayLevel() {
    EventManager::Instance()->TriggerEvent(OnGameEnd());
    EventManager::Instance()->TriggerEvent(OnGameStart());
    engine->StepSeconds(0.2);
    // Looks at 0.2 s and again at 0.3 s, on either side of the 0.25 s wait. A prompt that comes
    // too early makes the result false, just like one that never comes.
    bool early = Prompted();
    engine->StepSeconds(0.1);  // the prompt waits 0.25 s after the start
    return !early && Prompted();
  }
  // The prompt must be the only open dialog, so a second dialog on top of it counts as a failure.
  static bool Prompted() {
    return MenuAskForRate::Instance() && MenuAskForRate::Instance()->IsViewVisible() &&
           MenuManager::Instance()->OpenDialogs().size() == 1;
  }
  // Call it only while the prompt is open, as the menu is used without a null check. The steps
  // after the click let the dialog finish closing.
  void Answer(bool accept) {
    MenuAskForRate* menu = MenuAskForRate::Instance();
    (accept ? menu->buttonAccept : menu->buttonCancel)->Click();
    engine->StepSeconds(0.4);
  }

  std::unique_ptr<Engine> engine;
  RateController* rate = nullptr;
};

TEST_F(RateTest, PromptComesEveryThirdLevelOnceTenAreDoneUntilAccepted) {
  PlayerPrefs::SetInt("play_times", 6);
  std::vector<int> promptedAt;
  for (int level = 1; level <= 11; ++level) {
    if (PlayLevel()) {
      promptedAt.push_back(level);
      // Turns down the prompts at levels 4 and 7 and accepts at 10, so level 11 is played with the
      // game already rated.
      if (level < 10)
        Answer(false);
      else
        Answer(true);
    }
  }
  // stored count reaches 10 at level 4 (three in this scene already); then every third
  EXPECT_EQ(promptedAt, (std::vector<int>{4, 7, 10}));
  EXPECT_TRUE(rate->IsRated());
  // A single address shows that the two refusals opened nothing.
  EXPECT_EQ(AppInfo::OpenedAddresses(),
            std::vector<std::string>{"market://details?id=com.example.trio"});
  // 6 stored at the start plus 11 levels: the count goes on after the rating.
  EXPECT_EQ(rate->GetPlayedTimes(), 17);
  for (int level = 0; level < 6; ++level) EXPECT_FALSE(PlayLevel());  // accepting is final
}

TEST_F(RateTest, NoPromptUntilTheStoredCountReachesTheThreshold) {
  PlayerPrefs::SetInt("play_times", 6);
  EXPECT_FALSE(PlayLevel());
  EXPECT_FALSE(PlayLevel());
  EXPECT_FALSE(PlayLevel());  // three in this scene, stored 9
  // The scene's own count has reached three, but the stored 9 still holds the prompt back. The
  // next level brings the prompt and sets the scene's count back to 0, while the stored count is
  // kept.
  EXPECT_EQ(rate->playedTimes, 3);
  EXPECT_TRUE(PlayLevel());  // stored 10
  EXPECT_EQ(rate->playedTimes, 0);
}

TEST_F(RateTest, StoredCountStaysWithinRangeAndActionsRunOnAnswer) {
  PlayerPrefs::SetInt("play_times", INT_MAX);
  // Adding 1 to INT_MAX must stay at INT_MAX rather than overflow. Adding INT_MIN then comes to
  // -1, which is raised to 0.
  rate->AddPlayTime(1);
  EXPECT_EQ(rate->GetPlayedTimes(), INT_MAX);
  rate->AddPlayTime(INT_MIN);
  EXPECT_EQ(rate->GetPlayedTimes(), 0);

  int accepted = 0, cancelled = 0;
  EXPECT_TRUE(MenuAskForRate::Show([&] { ++accepted; }, [&] { ++cancelled; }));
  Answer(false);
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(rate->IsRated());
  EXPECT_TRUE(AppInfo::OpenedAddresses().empty());
  MenuAskForRate::ShowNomal();  // a fresh copy: the actions went with the old one
  Answer(true);
  // No action was attached to this copy, yet accepting still marks the game as rated, so the mark
  // does not depend on the caller's action.
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(rate->IsRated());
}

TEST_F(RateTest, RateButtonOpensTheStorePageWithoutStoppingThePrompts) {
  Button* button = UiStyle::AddButton(MenuManager::Instance()->gameObject(), "Rate", {300, 100});
  button->gameObject()->AddComponent<ButtonRate>();
  // Lets the new component start before the click.
  engine->Step();
  button->Click();
  EXPECT_EQ(AppInfo::OpenedAddresses(),
            std::vector<std::string>{"market://details?id=com.example.trio"});
  // The button opens the same page as accepting does but leaves the rated mark unset, and that
  // mark is what ends the prompts.
  EXPECT_FALSE(rate->IsRated());
}

}  // namespace
