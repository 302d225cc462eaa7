#pragma once
// A fresh engine with an empty preferences store, the offscreen backend (so views are laid
// out), a settings service with its code defaults and a MenuManager holding the shared
// economy dialogs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analytics/menu_ask_for_rate.h"
#include "app/scenes/dialog_templates.h"
#include "config/remote_settings_manager.h"
#include "core/event_manager.h"
#include "core/menu_manager.h"
#include "economy/economy_views.h"
#include "economy/popup_free_coin_controller.h"
#include "economy/popup_guide_shop.h"
#include "economy/reward_ads.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/services/analytics.h"
#include "platform/services/app_info.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/style.h"

class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    PlayerPrefs::Close();  // a fresh in-memory store
    engine = std::make_unique<Engine>(EngineSettings{7});
    Input::Reset();
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    // frames are drawn only where a test looks at the layout (RenderFrame)
    engine->SetRenderPhase(nullptr);
    EventManager::Instance()->RemoveAllListeners();
    Analytics::ClearSent();
    AppInfo::SetRecordOnly(true);
    RewardAds::SetRewardHandler(nullptr);
    AppInfo::ClearOpenedAddresses();
    PopupFreeCoinController::playedTimes = 0;
    PopupGuideShop::playedTimes = 0;
    EconomyViews::RegisterTemplates();
    dialog_templates::Register();  // the rating prompt among them

    auto services = GameObject::New("Settings");
    settings = services->AddComponent<RemoteSettingsManager>();
    SceneManager::GetActiveScene().Add(std::move(services));
    auto menus = UiStyle::NewCanvas("Menus", 100);
    auto* manager = menus->AddComponent<MenuManager>();
    manager->dialogTemplates = EconomyViews::DialogTemplates();
    manager->dialogTemplates.push_back(
        DialogTemplate::Of<MenuAskForRate>(MenuAskForRate::kTemplateName));
    SceneManager::GetActiveScene().Add(std::move(menus));
  }
  void TearDown() override {
    RewardAds::SetRewardHandler(nullptr);
    backend.reset();
    engine.reset();
    Input::Reset();
    Log::SetStderr(true);
  }

  static std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const AnalyticsEvent& e : Analytics::Sent()) names.push_back(e.name);
    return names;
  }
  // A button's click, as the player makes it.
  void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    button->Click();
    engine->Step();
  }

  // Rewarded videos that are watched to the end (`earn`) or skipped; counts the requests.
  void VideosEarn(bool earn) {
    RewardAds::SetRewardHandler([this, earn](std::function<void()> onReward) {
      ++videos;
      if (earn) onReward();
      return true;
    });
  }

  int videos = 0;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<HeadlessBackend> backend;
  RemoteSettingsManager* settings = nullptr;
};
