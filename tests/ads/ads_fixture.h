#pragma once
// A fresh engine with the ad services built from a test configuration, a real preferences
// file, a clean bus and Java stand-in, and the log lines of the test with the thread that
// wrote each one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/ad_services.h"
#include "ads/google_ad_network.h"
#include "ads/iron_source_ad_network.h"
#include "ads/unity_ad_network.h"
#include "config/json_record.h"
#include "config/remote_settings_manager.h"
#include "core/event_manager.h"
#include "core/singleton.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/services/desktop/java_bridge_desktop.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"

class AdsTest : public ::testing::Test {
 protected:
  struct Line {
    LogLevel level;
    std::string text;
    std::thread::id thread;
  };

  void SetUp() override {
    lines.clear();
    Log::SetStderr(false);
    logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text), std::this_thread::get_id()});
    });
    prefsPath_ = std::filesystem::temp_directory_path() /
                 ("pt-ads-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
    std::filesystem::remove(prefsPath_);
    PlayerPrefs::Open(prefsPath_.string());
    ResetPlainSingletons();
    EventManager::Instance()->RemoveAllListeners();
    DesktopJavaBridge::Reset();
    engine = std::make_unique<Engine>(EngineSettings{3});
  }

  void TearDown() override {
    engine.reset();
    EventManager::Instance()->RemoveAllListeners();
    PlayerPrefs::Close();
    std::filesystem::remove(prefsPath_);
    Application::SetConfig(Json::object());
    Log::RemoveListener(logListener_);
    Log::SetStderr(true);
  }

  // The ad manager's settings: every network, ids for every unit but the static one.
  static Json Settings(Json prioritys = {"Admob", "Unity", "IronSource"}) {
    return {{"prioritys", std::move(prioritys)},
            {"googleAdData",
             {{"appId", "app"},
              {"rewardId", "reward"},
              {"bannerId", "banner"},
              {"videoId", "video"},
              {"staticId", ""}}},
            {"unityAdData", {{"gameId", "game"}}},
            {"ironSourceAppId", "iron"},
            {"bannerAnchor", "Bottom"}};
  }

  // Builds the ad services as the application's scenes do, from this configuration, and
  // runs their start. Sandbox defaults: answers after 0.1 s, 1 s ads.
  AdManager* Build(Json settings, Json sandbox = Json::object(), Json remote = nullptr) {
    Json config = Json::object();
    config["AdManager"] = {{"testDeviceId", "0123456789ABCDEF0123456789ABCDEF"},
                           {"Settings", std::move(settings)}};
    Json box = {
        {"loadDelay", 0.1}, {"videoSeconds", 1}, {"interstitialSeconds", 1}, {"closeDelay", 0.2}};
    for (auto& [key, value] : sandbox.items()) box[key] = value;
    config["AdSandbox"] = box;
    config["NativeAdController"] = {{"colorCodeTitle", "#FF0000"}, {"colorCodeBody", "#336699"}};
    Application::SetConfig(config);
    Scene& scene = SceneManager::GetActiveScene();
    auto remoteObject = GameObject::New("RemoteSettingsManager");
    remoteSettings = remoteObject->AddComponent<RemoteSettingsManager>();
    if (!remote.is_null()) {
      remoteSettings->AdNetworkSetting = ReadJsonRecord<AdNetworkSetting>(remote);
    }
    scene.Add(std::move(remoteObject));
    AddAdServices(scene);
    engine->Step();  // starts
    return AdManager::Instance();
  }

  // Steps frames until `done` holds, at most `seconds` of game frames; false if it never did.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      engine->Step();
    }
    return done();
  }
  void StepSeconds(double seconds) { engine->StepSeconds(seconds); }

  static SandboxAdNetwork* Sandbox(SandboxNetwork network) {
    return SandboxAdNetwork::Of(network, false);
  }
  // Presses the close button of the network's open test ad once it shows; false when no ad is
  // open.
  bool PressClose(SandboxNetwork network) {
    SandboxAdNetwork* sandbox = Sandbox(network);
    GameObject* view = sandbox ? sandbox->FullScreenView() : nullptr;
    if (!view) return false;
    StepUntil([sandbox] { return sandbox->IsCloseShown(); });
    for (Button* button : view->GetComponentsInChildren<Button>()) {
      if (button->gameObject()->name() == "CloseButton") {
        button->Click();
        return true;
      }
    }
    return false;
  }

  int Count(const std::string& text, LogLevel level = LogLevel::Info) const {
    int n = 0;
    for (const Line& line : lines) {
      if (line.level == level && line.text == text) ++n;
    }
    return n;
  }
  const Line* Find(const std::string& text) const {
    for (const Line& line : lines) {
      if (line.text == text) return &line;
    }
    return nullptr;
  }
  std::string AllLines() const {
    std::string all;
    for (const Line& line : lines) all += line.text + "\n";
    return all;
  }

  std::unique_ptr<Engine> engine;
  Handle<RemoteSettingsManager> remoteSettings;
  std::vector<Line> lines;
  const std::thread::id mainThread = std::this_thread::get_id();

 private:
  int logListener_ = 0;
  std::filesystem::path prefsPath_;
};
