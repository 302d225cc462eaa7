// Native ads: the controller's calls into the native ads bridge stand-in, the unit name
// fallback, the colour texts, and the in-engine AdMob unit announcing its content.

#include <gtest/gtest.h>

#include "ads/google_native_ad_unit.h"
#include "ads/native_ad_assets.h"
#include "ads/native_ad_controller.h"
#include "ads/panel_native_ad_ui.h"
#include "ads_fixture.h"
#include "core/shared_events.h"
#include "platform/services/desktop/sandbox_native_ads_bridge.h"
#include "platform/ui/label.h"
#include "platform/ui/style.h"

namespace {

// Writes each recorded Java call as object.method(arg, arg), so a single string comparison checks
// the target, the arguments and their order together.
std::vector<std::string> CallTexts() {
  std::vector<std::string> texts;
  for (const JavaCallRecord& call : DesktopJavaBridge::Calls()) {
    std::string text = call.object + "." + call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) {
      text += (i ? ", " : "") + JavaValueText(call.args[i]);
    }
    texts.push_back(text + ")");
  }
  return texts;
}

// One group per ad network. The name "splash" is left out of both on purpose, since the fallback
// test asks for it.
const Json kRemoteNatives = {
    {"FacebookNatives", {{"default", "fb-default"}}},
    {"AdmobNatives", {{"default", "am-default"}, {"empty", ""}}},
};

TEST_F(AdsTest, StartPreloadsEveryUnitThenSendsTheColoursInOrder) {
  Build(Settings(), {}, kRemoteNatives);
  std::vector<std::string> calls;
  for (const std::string& text : CallTexts()) {
    // The rfind with position 0 is a prefix test: it keeps calls whose text starts with the
    // bridge's name. The activity lookup has another object in front, so it is searched for
    // anywhere in the text. Calls made by other parts during the build drop out.
    if (text.rfind("NativeAdsBridge", 0) == 0 ||
        text.find("currentActivity") != std::string::npos) {
      calls.push_back(text);
    }
  }
  const std::string activity = "<com.puzzletrio.player.PlayerActivity>";
  // Comparing the whole list pins the order and the number of calls: one activity lookup, both
  // loads, then the colours. The number after the id tells the bridge the network, 1 for Facebook
  // and 0 for AdMob.
  EXPECT_EQ(calls,
            (std::vector<std::string>{
                "NativeAdsBridge.<init>()",
                "com.puzzletrio.player.PlayerActivity.<static>currentActivity()",
                "NativeAdsBridge.LoadNativeAds(" + activity + ", \"fb-default\", 1, \"default\")",
                "NativeAdsBridge.LoadNativeAds(" + activity + ", \"am-default\", 0, \"default\")",
                "NativeAdsBridge.SetColorCodeTitle(\"#FF0000\")",
                "NativeAdsBridge.SetColorCodeBody(\"#336699\")"}));
  // Three placements are configured but only two loads are expected above. The third is logged by
  // name and reported as disabled, and never reaches the bridge.
  EXPECT_EQ(Count("Native ads id is null, disabled!"), 1);
  EXPECT_EQ(Count("[ZEL-NativeAds] Load Facebook natives"), 1);
  EXPECT_EQ(Count("[ZEL-NativeAds] Load placement: empty"), 1);
}

TEST_F(AdsTest, ColourTextsAreHashAndThreeUpperCaseHexPairs) {
  struct Case {
    Color color;
    const char* text;
  };
  // Each channel is scaled to 0-255 and rounded: 0.4 gives 102, which is 66 in hex. 0.7333 gives
  // 186.99 and must become BB (187), where cutting off the fraction would give BA. The two reds
  // differ only in alpha, which must not change the text.
  for (const Case& c : {Case{{1, 0, 0, 1}, "#FF0000"}, Case{{1, 0, 0, 0.2f}, "#FF0000"},
                        Case{{0, 0, 0, 1}, "#000000"}, Case{{0.2f, 0.4f, 0.6f, 1}, "#336699"},
                        Case{{0.6667f, 0.7333f, 0.8f, 1}, "#AABBCC"}}) {
    EXPECT_EQ(NativeAdController::ColorCode(c.color), c.text);
  }
}

TEST_F(AdsTest, UnknownUnitNameFallsBackToDefaultAndThePanelComesAndGoes) {
  AdManager* ads = Build(Settings(), {}, kRemoteNatives);
  NativeAdController* controller = NativeAdController::Instance();
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->GetAdUnitIdByName("default", 0), "am-default");

  // Forgets the calls and log lines of the build, so the checks below see only what the show
  // causes.
  DesktopJavaBridge::Reset();
  lines.clear();
  // Facebook first (the configured order), then AdMob
  ASSERT_TRUE(ads->ShowNative(0.5f, 0.98f, 0.9f, "splash"));
  // One error, not two: Facebook's default answers the request, so AdMob's group is never
  // searched.
  EXPECT_EQ(
      Count("[ZEL-NativeAds] Key not found with name, return default: splash", LogLevel::Error), 1);
  std::vector<std::string> calls = CallTexts();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0],
            "NativeAdsBridge.ShowNativeAds(\"fb-default\", "
            "<com.puzzletrio.player.PlayerActivity>, 0.500000, 0.980000, 0.900000, 1)");
  GameObject* panel = SandboxNativeAdsBridge::ShownPanel();
  ASSERT_TRUE(panel);
  // Starts false, so a panel without a Title label fails as well.
  bool red = false;
  for (Label* label : panel->GetComponentsInChildren<Label>()) {
    if (label->gameObject()->name() == "Title") red = label->color == Color{1, 0, 0, 1};
  }
  EXPECT_TRUE(red);

  ads->HideNative();
  EXPECT_EQ(CallTexts().back(), "NativeAdsBridge.HideNativeAds()");
  EXPECT_FALSE(SandboxNativeAdsBridge::ShownPanel());

  // a name missing from a group without a default gives no id, and the bridge shows nothing
  controller->facebookNatives.clear();
  controller->admobNatives.clear();
  // With its group emptied there is no default left to fall back on. ShowNative then has no id
  // from either network and returns false.
  EXPECT_EQ(controller->GetAdUnitIdByName("splash", 1), "");
  EXPECT_FALSE(ads->ShowNative(0.5f, 1, 1, "splash"));
}

TEST_F(AdsTest, WithoutAnActivityShowsFailAndHidesDoNothing) {
  // Must come before Build, because the controller looks the activity up while it starts.
  DesktopJavaBridge::SetActivityUnavailable();
  AdManager* ads = Build(Settings(), {}, kRemoteNatives);
  EXPECT_EQ(Count("Activity is null"), 1);
  DesktopJavaBridge::Reset();
  EXPECT_FALSE(ads->ShowNative(0.5f, 1, 1, "default"));
  ads->HideNative();
  EXPECT_TRUE(DesktopJavaBridge::Calls().empty());
}

TEST_F(AdsTest, InEngineUnitAnnouncesItsContentOnTheMainThread) {
  AdManager* ads = Build(Settings());
  auto holder = GameObject::New("NativeUnit");
  auto* unit = holder->AddComponent<GoogleNativeAdUnit>();
  SceneManager::GetActiveScene().Add(std::move(holder));

  // Nothing has been loaded yet, so the unit refuses and logs an error.
  EXPECT_FALSE(unit->Show(NativeAdObjects{}));
  EXPECT_EQ(Count("[Admob] Native ads is not ready!", LogLevel::Error), 1);

  unit->Load("native-1");
  // The content arrives some frames after Load, so the engine is stepped until the manager holds
  // it. The assertion also protects the reads through that pointer below.
  ASSERT_TRUE(StepUntil([&] { return ads->NativeAdAssets != nullptr; }));
  EXPECT_EQ(Count("[Admob] Native ads loaded!"), 1);
  EXPECT_EQ(Find("[Admob] Native ads loaded!")->thread, mainThread);
  EXPECT_EQ(ads->NativeAdAssets->textTitle, "Puzzle Trio test ad");
  EXPECT_EQ(ads->NativeAdAssets->imageAds.size(), 1u);

  // a panel fills its widgets from that content
  auto panelObject = GameObject::New("Panel");
  auto* panel = panelObject->AddComponent<PanelNativeAdUI>();
  auto* title = UiStyle::AddLabel(panelObject.get(), "");
  panel->content.labelTitle = title;
  SceneManager::GetActiveScene().Add(std::move(panelObject));
  panel->HandleAdAssets(ads->NativeAdAssets);
  EXPECT_EQ(title->text, "Puzzle Trio test ad");
  panel->HandleAdAssets(nullptr);
  EXPECT_EQ(Count("[Native Ads] HandleAdAssets - Ad asset is null!"), 1);

  // Only labelTitle was filled in. The missing action button is logged as an error but does not
  // make Show fail.
  EXPECT_TRUE(unit->Show(panel->content));
  EXPECT_EQ(Count("Register title success!"), 1);
  EXPECT_EQ(Count("Register buttonAction fail!", LogLevel::Error), 1);

  unit->Load("");
  // Gives the load time to report its failure before the log is read.
  StepSeconds(0.5);
  EXPECT_EQ(Count("[Admob] Native ads load fail: Invalid ad unit id"), 1);
}

}  // namespace
