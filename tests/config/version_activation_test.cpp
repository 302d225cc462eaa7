// Version activation through the Java bridge stand-in, and the update check against a
// loopback server.

#include <gtest/gtest.h>

#include "config/popup_update_notice.h"
#include "config/remote_settings_manager.h"
#include "config/update_checker.h"
#include "core/menu_manager.h"
#include "core/pref_keys.h"
#include "platform/services/app_info.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "remote_config_fixture.h"
#include "support/loopback_http_server.h"

namespace {

class VersionActivationTest : public RemoteConfigTest {
 protected:
  RemoteSettingsManager* Manager() {
    // Made on the first call and then owned by the active scene. Later calls return the same
    // component, so a second Load in a test meets whatever the first one left in it.
    if (!manager_) {
      auto object = GameObject::New("RemoteSettingsManager");
      manager_ = object->AddComponent<RemoteSettingsManager>();
      SceneManager::GetActiveScene().Add(std::move(object));
    }
    return manager_.get();
  }
  // What a load leaves: the remote common settings say ads are on, then activation runs.
  RemoteSettingsManager* Load(const std::string& version, int bonus, bool disableAll) {
    RemoteSettingsManager* m = Manager();
    // Back to false on each load, so a true seen afterwards was set by this activation and not by
    // an earlier one.
    m->GameCommonSettings.is_disable_for_release = false;
    m->VersionActiveSetting = {version, bonus, disableAll};
    // Lines of earlier loads are dropped so that they cannot satisfy a check on this one.
    lines.clear();
    m->HandleVersionActive();
    return m;
  }
  // Flattens the recorded calls to "object.method" in the order they were made, which lets a test
  // compare the whole sequence at once; arguments are left out and checked separately.
  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const JavaCallRecord& call : DesktopJavaBridge::Calls()) {
      names.push_back(call.object + "." + call.method);
    }
    return names;
  }

 private:
  Handle<RemoteSettingsManager> manager_;
};

// The match is exact: "1.0.0 " differs from "1.0.0" by its trailing space alone and is still
// refused. The 30 and the true would both leave a trace if a version were wrongly accepted.
TEST_F(VersionActivationTest, OtherOrNoVersionChangesNothing) {
  for (const char* version : {"1.0.1", "", "1.0.0 "}) {
    SCOPED_TRACE(version);
    RemoteSettingsManager* m = Load(version, 30, true);
    EXPECT_FALSE(m->GameCommonSettings.is_disable_for_release);
    EXPECT_TRUE(Logged(LogLevel::Info, "Zel-Version active fail different version!"));
    EXPECT_TRUE(DesktopJavaBridge::Calls().empty());
  }
}

// The first load makes the native calls and stores the mark; the second finds the mark and only
// applies the ads switch.
TEST_F(VersionActivationTest, MatchingVersionHandsTheTimeOverOnceAndSwitchesAdsEveryLoad) {
  RemoteSettingsManager* m = Load("1.0.0", 30, true);
  EXPECT_TRUE(m->GameCommonSettings.is_disable_for_release);
  // The order matters: the bridge object is built, the current activity is fetched and handed to
  // it, and only then is the time passed. The assertion also guards the indexes 0, 2 and 3 used
  // below.
  ASSERT_EQ(CallNames(),
            (std::vector<std::string>{
                "NativeHelperBridge.<init>",
                "com.puzzletrio.player.PlayerActivity.<static>currentActivity",
                "NativeHelperBridge.SetActivity", "NativeHelperBridge.SetActiveTime"}));
  const auto& calls = DesktopJavaBridge::Calls();
  EXPECT_TRUE(calls[0].args.empty());
  ASSERT_EQ(calls[2].args.size(), 1u);
  EXPECT_EQ(JavaValueText(calls[2].args[0]), "<com.puzzletrio.player.PlayerActivity>");
  ASSERT_EQ(calls[3].args.size(), 1u);
  // The get also pins the argument's type: it throws if the 30 was passed as anything but an int.
  EXPECT_EQ(std::get<int>(calls[3].args[0]), 30);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kVerionActived), 1);
  EXPECT_TRUE(Logged(LogLevel::Info, "Zel-Version active Success!"));

  // activated before: the switch still follows is_disable_all, no native call
  DesktopJavaBridge::Reset();
  // The reset emptied the call record but not the stored preference, so this load takes the
  // "actived before" path. Load has put the switch back to false, so the true below was applied
  // anew.
  m = Load("1.0.0", 30, true);
  EXPECT_TRUE(m->GameCommonSettings.is_disable_for_release);
  EXPECT_TRUE(Logged(LogLevel::Info, "Zel-Version actived before!"));
  EXPECT_TRUE(DesktopJavaBridge::Calls().empty());
}

// With a bonus of 0 no mark is stored, so the second pass takes the same path as the first and is
// not treated as activated before. Running both values shows that the switch copies
// is_disable_all, false included.
TEST_F(VersionActivationTest, NoActivationTimeSwitchesAdsWithoutNativeCall) {
  for (bool disableAll : {true, false}) {
    RemoteSettingsManager* m = Load("1.0.0", 0, disableAll);
    EXPECT_EQ(m->GameCommonSettings.is_disable_for_release, disableAll);
    EXPECT_TRUE(Logged(LogLevel::Info, "Zel-Not need to wait!"));
    EXPECT_TRUE(DesktopJavaBridge::Calls().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kVerionActived));
  }
}

TEST_F(VersionActivationTest, NativeFailuresAreLoggedAndRetriedAtTheNextLoad) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    const char* error;
  };
  const Case cases[] = {
      {"no bridge object", [] { DesktopJavaBridge::SetClassUnavailable("NativeHelperBridge"); },
       "Java Obj is null"},
      {"no activity", [] { DesktopJavaBridge::SetActivityUnavailable(); }, "Activity is null"},
      {"bridge class missing",
       [] { DesktopJavaBridge::SetMethodFailure("NativeHelperBridge", "<init>", "ClassNotFound"); },
       "Zel-Version active fail: ClassNotFound"},
      {"call throws",
       [] {
         DesktopJavaBridge::SetMethodFailure("NativeHelperBridge", "SetActiveTime",
                                             "java.lang.IllegalStateException");
       },
       "Zel-Version active fail: java.lang.IllegalStateException"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lifts the fault of the previous case, so each case fails for its own reason only.
    DesktopJavaBridge::Reset();
    c.breakIt();
    Load("1.0.0", 30, false);
    EXPECT_TRUE(Logged(LogLevel::Error, c.error)) << AllLines();
    // The missing mark is what makes a retry possible: had a failed hand-over stored it, the next
    // load would stop at "actived before".
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kVerionActived));
  }
  DesktopJavaBridge::Reset();
  Load("1.0.0", 30, false);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kVerionActived), 1);
}

// Runs the checker against a real HTTP exchange on the loopback, with a menu manager in the scene
// that can build the notice.
class UpdateCheckerTest : public RemoteConfigTest {
 protected:
  void SetUp() override {
    RemoteConfigTest::SetUp();
    PopupUpdateNotice::RegisterTemplate();
    auto menus = GameObject::New("Menus");
    // The notice is built from a template listed here; without the entry, Show would have nothing
    // to open.
    menus->AddComponent<MenuManager>()->dialogTemplates = {
        DialogTemplate::Of<PopupUpdateNotice>(PopupUpdateNotice::kTemplateName)};
    SceneManager::GetActiveScene().Add(std::move(menus));
  }
  void TearDown() override {
    // The list of opened addresses is static and would otherwise carry over into the next test.
    AppInfo::ClearOpenedAddresses();
    RemoteConfigTest::TearDown();
  }
  // Starts a checker and steps until its request was answered.
  UpdateChecker* Check(const std::string& url) {
    auto* checker = GameObject::Create("UpdateChecker")->AddComponent<UpdateChecker>();
    checker->updateCheckUrl = url;
    // Taken after the checker exists but before any frame runs. The first new log line counts as
    // the answer, which works because success, HTTP errors and bad records each log one.
    size_t before = lines.size();
    StepUntil([&] { return lines.size() > before; }, 3);
    // Gives a notice time to appear, which matters as much for the tests that expect none.
    engine->StepFrames(2);
    return checker;
  }
  static bool Shown() {
    // A missing popup and one that exists but is hidden both count as not shown.
    PopupUpdateNotice* popup = PopupUpdateNotice::Instance();
    return popup && popup->IsViewVisible();
  }

  LoopbackHttpServer http;
};

// The whole text must be one number, with spaces around it allowed. "1.0.0" fails because ".0" is
// left over after 1.0, and "1.2beta" because of its tail.
TEST_F(UpdateCheckerTest, VersionStringsReadAsDecimalNumbersOrNotAtAll) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  };
  for (const Case& c :
       {Case{"1.5", 1.5f}, Case{"2", 2.f}, Case{" 3.25 ", 3.25f}, Case{"1.0.0", std::nullopt},
        Case{"", std::nullopt}, Case{"v1", std::nullopt}, Case{"1.2beta", std::nullopt}}) {
    EXPECT_EQ(UpdateChecker::ParseVersion(c.text), c.expected) << c.text;
  }
}

// Follows one answer all the way: 1.6 is above the app's 1.5, so the record is stored, logged and
// put into the notice's label.
TEST_F(UpdateCheckerTest, NewerPublishedVersionShowsTheNotice) {
  SetAppVersion("1.5");
  std::string body = R"({"version": 1.6, "description": "Faster levels"})";
  http.SetAnswer(200, body);
  UpdateChecker* checker = Check(http.Url("/version.json"));
  EXPECT_FLOAT_EQ(checker->currentVersion, 1.5f);
  EXPECT_FLOAT_EQ(checker->versionData.version, 1.6f);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(PopupUpdateNotice::Instance()->labelDescription->text, "Version: 1.6\nFaster levels");
  EXPECT_TRUE(Logged(LogLevel::Info, "versionGeted: " + body));
  ASSERT_EQ(http.RequestCount(), 1u);
  EXPECT_EQ(http.Requests()[0].method, "GET");
  EXPECT_EQ(http.Requests()[0].target, "/version.json");
}

// "1.0.0" does not parse, so the current version becomes 0 and a published 0.1 already counts as
// newer.
TEST_F(UpdateCheckerTest, VersionStringWithTwoDotsComparesAsZero) {
  SetAppVersion("1.0.0");
  http.SetAnswer(200, R"({"version": 0.1, "description": ""})");
  UpdateChecker* checker = Check(http.Url());
  EXPECT_EQ(checker->currentVersion, 0.f);
  EXPECT_TRUE(Shown());
}

TEST_F(UpdateCheckerTest, SameVersionFailedDownloadOrBadRecordShowsNothing) {
  SetAppVersion("2.0");
  struct Case {
    int status;
    const char* body;
    LogLevel level;
    const char* line;
  };
  // 2.0 against 2.0 is not newer, so the download succeeds and nothing opens. A 404 is logged as
  // Info, whereas a body that is not JSON or a version that is not a number is logged as Error.
  for (const Case& c :
       {Case{200, R"({"version": 2.0})", LogLevel::Info, "versionGeted: "},
        Case{404, "missing", LogLevel::Info, "requestUpdate.error: HTTP error 404"},
        Case{200, "<html>", LogLevel::Error, "[json.exception.parse_error"},
        Case{200, R"({"version": "new"})", LogLevel::Error, "cannot read version"}}) {
    SCOPED_TRACE(c.body);
    lines.clear();
    http.SetAnswer(c.status, c.body);
    Check(http.Url());
    EXPECT_TRUE(Logged(c.level, c.line)) << AllLines();
    EXPECT_FALSE(Shown());
  }
}

TEST_F(UpdateCheckerTest, UpdateButtonOpensTheStorePageAndBothButtonsClose) {
  AppInfo::ClearOpenedAddresses();
  for (bool update : {true, false}) {
    PopupUpdateNotice::Show(VersionData{2.25f, "Notes"});
    engine->StepFrames(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(PopupUpdateNotice::Instance()->labelDescription->text, "Version: 2.25\nNotes");
    (update ? PopupUpdateNotice::Instance()->buttonUpdate
            : PopupUpdateNotice::Instance()->buttonClose)
        ->Click();
    // Long enough for the notice to finish closing before its visibility is read.
    engine->StepSeconds(0.5);
    EXPECT_FALSE(Shown());
  }
  // Exactly one entry after two passes: the update button opened the page and the close button
  // opened nothing.
  EXPECT_EQ(AppInfo::OpenedAddresses(),
            std::vector<std::string>{"market://details?id=com.puzzletrio.test"});
}

}  // namespace
