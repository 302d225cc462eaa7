// The ad manager and its three adapters against the desktop sandbox networks: rewards paid
// once, on the main thread, only when earned; ad removal, the kill switch, priorities, the
// fallback interstitial, banners and the native helper bridge.

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/dialog_ads.h"
#include "core/pref_keys.h"

namespace {

// Count and Find compare whole lines, so this must match the logged text to the character.
constexpr const char* kCompleted = "[AdManager]===[Admob] Google Ads: Completed reward video!";

TEST_F(AdsTest, WatchedVideoPaysOnceOnTheMainThreadDuringTheNextFrame) {
  AdManager* ads = Build(Settings({"Admob"}));
  // A load answers after 0.1 s in Build's settings, so a rewarded video is ready by now.
  StepSeconds(0.3);
  int paid = 0;
  std::thread::id payThread;
  ASSERT_TRUE(ads->ShowRewardAd([&] {
    ++paid;
    payThread = std::this_thread::get_id();
  }));
  EXPECT_EQ(Count("[AdManager]===ShowRewardAd - Google Ads"), 1);
  ASSERT_TRUE(Sandbox(SandboxNetwork::AdMob)->FullScreenView());

  // StepUntil tests its condition before it steps, so it returns without running another frame
  // once it sees the line. That keeps the moment between the network's report and the payment open
  // for the checks below.
  ASSERT_TRUE(StepUntil([&] { return Find(kCompleted) != nullptr; }));
  // the network told us on its own thread; the reward waits for the main thread's next frame
  EXPECT_NE(Find(kCompleted)->thread, mainThread);
  EXPECT_TRUE(ads->googleAdNetwork->IsGiveRewardNow);
  EXPECT_EQ(paid, 0);
  engine->Step();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(payThread, mainThread);

  // the ad stays up until closed; closing pays nothing more and loads the next video
  ASSERT_TRUE(PressClose(SandboxNetwork::AdMob));
  StepSeconds(1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Count("[AdManager]===[Admob] Google Ads: Reward ad closed, request new ad"), 1);
  // One load comes from the start, the second from the request made when the ad closed.
  EXPECT_EQ(Count("[AdManager]===[Admob] Google Ads: Success to load reward video"), 2);
  EXPECT_FALSE(Sandbox(SandboxNetwork::AdMob)->IsShowingFullScreen());
}

// One row of the table below. The network is the sole priority, sandbox overrides Build's sandbox
// settings, and calls lists the callback's arguments in order: an empty list means it never ran,
// which is different from one call with false.
struct RewardCase {
  const char* name;
  const char* network;
  Json sandbox;
  bool closeEarly;
  std::vector<bool> calls;
  const char* logged;
};

// Skipping or closing early leaves the callback uncalled. The networks differ on a failed show:
// Unity answers false, while ironSource only logs the failure.
TEST_F(AdsTest, EachNetworkReportsWatchedClosedSkippedAndFailedVideosAsItShould) {
  const std::vector<RewardCase> cases = {
      {"AdMob watched", "Admob", {{"autoClose", true}}, false, {true}, kCompleted},
      {"AdMob closed early",
       "Admob",
       {},
       true,
       {},
       "[AdManager]===[Admob] Google Ads: Reward ad closed, request new ad"},
      {"Unity watched",
       "Unity",
       {{"autoClose", true}},
       false,
       {true},
       "[AdManager]===Unity Video Ad played done!"},
      {"Unity skipped",
       "Unity",
       {{"skipAfter", 0.3}},
       false,
       {},
       "[AdManager]===The ad was skipped before reaching the end."},
      {"Unity failed",
       "Unity",
       {{"failShow", true}},
       false,
       {false},
       "[AdManager]===The ad failed to be shown."},
      {"ironSource watched",
       "IronSource",
       {{"autoClose", true}},
       false,
       {true},
       "[AdManager]===ShowRewardAd - Iron Source"},
      {"ironSource closed early",
       "IronSource",
       {},
       true,
       {},
       "[AdManager]===ShowRewardAd - Iron Source"},
      {"ironSource failed",
       "IronSource",
       {{"failShow", true}},
       false,
       {},
       "[AdManager]===Iron Reward Show Fail: Ad failed to show (sandbox setting)"},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp for this test, so each case first tears that engine down and
    // starts anew; otherwise log lines and preferences would carry over into the next count. The
    // last engine is left to gtest's own TearDown.
    TearDown();
    SetUp();
    AdManager* ads = Build(Settings({c.network}), c.sandbox);
    StepSeconds(0.3);
    std::vector<bool> calls;
    ASSERT_TRUE(
        ads->ShowRewardAd(std::function<void(bool)>([&](bool ok) { calls.push_back(ok); })));
    if (c.closeEarly) {
      // This is well inside the 1 s video, so the close comes before the reward is earned.
      StepSeconds(0.3);
      // Just the AdMob and ironSource rows close early, so any name but "Admob" can stand for
      // ironSource here.
      SandboxNetwork network =
          std::string(c.network) == "Admob" ? SandboxNetwork::AdMob : SandboxNetwork::IronSource;
      ASSERT_TRUE(PressClose(network));
    }
    // Longer than the 1 s video and its closing together, so a late or repeated callback would
    // also land in calls.
    StepSeconds(2.5);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Count(c.logged), 1) << AllLines();
  }
}

// The networks have had time to load and a native ad has shown before the preference is set, so
// the refusals that follow come from the preference and not from missing ads.
TEST_F(AdsTest, AdRemovalRefusesEverythingButRewardedVideos) {
  Json remote = {{"AdmobNatives", {{"default", "native-1"}}}};
  AdManager* ads = Build(Settings({"Admob", "Unity", "IronSource"}), {{"autoClose", true}}, remote);
  StepSeconds(0.5);
  EXPECT_TRUE(ads->ShowNative(0.5f, 1, 1, "default"));
  PlayerPrefs::SetInt(PrefKeys::kDisableAds, 1);

  EXPECT_FALSE(ads->ShowInterstitialAd(true));
  EXPECT_FALSE(ads->ShowBanner(7));
  EXPECT_FALSE(ads->ShowNative(0.5f, 1, 1, "default"));
  // HideNative's result is not looked at; an unchanged number of bridge calls is what shows that
  // it did nothing.
  size_t bridgeCalls = DesktopJavaBridge::Calls().size();
  ads->HideNative();
  EXPECT_EQ(DesktopJavaBridge::Calls().size(), bridgeCalls);  // hiding is refused as well
  ads->HideBanner();
  EXPECT_EQ(Count("[AdManager]===HideBanner"), 1);  // hiding banners never is

  int paid = 0;
  EXPECT_TRUE(ads->ShowRewardAd([&] { ++paid; }));
  StepSeconds(2);
  EXPECT_EQ(paid, 1);
}

// The switch is flipped after the ads have loaded, which shows that it is read at the time of each
// request and not just at the start. Unlike the ad removal preference, it refuses rewarded videos
// as well.
TEST_F(AdsTest, KillSwitchBlocksRewardedVideosToo) {
  AdManager* ads = Build(Settings(), {{"autoClose", true}});
  StepSeconds(0.5);
  remoteSettings->GameCommonSettings.is_disable_for_release = true;
  int paid = 0;
  EXPECT_FALSE(ads->ShowRewardAd([&] { ++paid; }));
  EXPECT_FALSE(ads->ShowInterstitialAd(true));
  EXPECT_FALSE(ads->ShowBanner(7));
  // A video would have run to its end in this time, so a payment that came late would be counted.
  StepSeconds(2);
  EXPECT_EQ(paid, 0);
  for (SandboxNetwork network :
       {SandboxNetwork::AdMob, SandboxNetwork::UnityAds, SandboxNetwork::IronSource}) {
    EXPECT_FALSE(Sandbox(network)->IsShowingFullScreen());
  }
}

// Priorities may be numbers as well as names: 2 gives the Unity adapter. A repeated one is kept as
// a second entry pointing to the same adapter, so one request asks it twice.
TEST_F(AdsTest, RepeatedPriorityAsksThatNetworkTwiceAndNoOther) {
  AdManager* ads = Build(Settings({2, 2}));
  ASSERT_EQ(ads->adNetworks.size(), 2u);
  EXPECT_TRUE(ads->adNetworks[0] == ads->unityAdNetwork.get());
  EXPECT_TRUE(ads->adNetworks[1] == ads->unityAdNetwork.get());

  // nothing has loaded yet: both entries are asked, then the fallback asks both again
  lines.clear();
  std::vector<bool> calls;
  EXPECT_FALSE(ads->ShowRewardAd(std::function<void(bool)>([&](bool ok) { calls.push_back(ok); })));
  EXPECT_EQ(Count("[AdManager]===UnityAds: Reward ads not ready"), 2);
  EXPECT_EQ(Count("[AdManager]===UnityAds: Interstitial ads not ready"), 2);
  EXPECT_EQ(lines.size(), 4u) << AllLines();  // AdMob and ironSource were never asked

  // Once the load has answered, the first entry shows its video and the second is not asked, hence
  // a single line.
  StepSeconds(0.5);
  EXPECT_TRUE(ads->ShowRewardAd(std::function<void(bool)>([&](bool ok) { calls.push_back(ok); })));
  EXPECT_EQ(Count("[AdManager]===ShowRewardAd - Unity Ads"), 1);
}

TEST_F(AdsTest, WithoutAVideoTheFallbackInterstitialGrantsAtOnceUnlessAdsAreRemoved) {
  Json settings = Settings({"Admob"});
  // An empty id takes away the rewarded video but leaves the interstitial's id in place, so the
  // request has to go through the fallback.
  settings["googleAdData"]["rewardId"] = "";  // no video ever loads
  AdManager* ads = Build(settings);
  StepSeconds(0.5);
  int paid = 0;
  EXPECT_TRUE(ads->ShowRewardAd([&] { ++paid; }));
  EXPECT_EQ(paid, 1);  // as soon as the interstitial starts, in the same call
  EXPECT_EQ(Count("[AdManager]===ShowInterstitialAd - Google Ads"), 1);
  ASSERT_TRUE(Sandbox(SandboxNetwork::AdMob)->IsShowingFullScreen());
  ASSERT_TRUE(PressClose(SandboxNetwork::AdMob));
  StepSeconds(1);
  // The payment came when the interstitial started, so its closing must not add a second one.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Count("[AdManager]===[Admob] Google Ads: Interstital ad closed, request new ad"), 1);

  // the interstitial is loaded again, but the player removed ads: nothing shows, nothing paid
  ASSERT_TRUE(ads->googleAdNetwork->interstitialUnits["video"]->IsLoaded());
  PlayerPrefs::SetInt(PrefKeys::kDisableAds, 1);
  EXPECT_FALSE(ads->ShowRewardAd([&] { ++paid; }));
  StepSeconds(1);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Sandbox(SandboxNetwork::AdMob)->IsShowingFullScreen());
}

TEST_F(AdsTest, BannersStandWhereTheSettingsSayWhateverTheCallerAsks) {
  // The argument is the opposite of the setting in each row: 7 means bottom and goes with "Top", 1
  // means top and goes with "Bottom". A banner that followed the caller would therefore stand at
  // the wrong edge and fail the row.
  struct Case {
    const char* network;
    const char* anchor;
    int argument;
    AdPosition expected;
    SandboxNetwork sandbox;
  };
  for (const Case& c :
       {Case{"Admob", "Top", 7, AdPosition::Top, SandboxNetwork::AdMob},
        Case{"Admob", "Bottom", 1, AdPosition::Bottom, SandboxNetwork::AdMob},
        Case{"IronSource", "Top", 7, AdPosition::Top, SandboxNetwork::IronSource},
        Case{"IronSource", "Bottom", 1, AdPosition::Bottom, SandboxNetwork::IronSource}}) {
    SCOPED_TRACE(std::string(c.network) + " " + c.anchor);
    // Each row needs its own engine, since the anchor is part of the configuration that Build
    // reads.
    TearDown();
    SetUp();
    Json settings = Settings({c.network});
    settings["bannerAnchor"] = c.anchor;
    AdManager* ads = Build(settings);
    EXPECT_EQ(ads->GetBannerAnchor(), std::string(c.anchor) == "Top" ? 1 : 7);
    StepSeconds(0.5);
    // loaded banners are hidden until asked for
    EXPECT_FALSE(Sandbox(c.sandbox)->IsBannerVisible());
    ASSERT_TRUE(ads->ShowBanner(c.argument));
    EXPECT_TRUE(Sandbox(c.sandbox)->IsBannerVisible());
    EXPECT_EQ(Sandbox(c.sandbox)->BannerPosition(), c.expected);
    // a dialog opening hides it
    DialogAds::OnDialogShownOrHidden(false);
    EXPECT_FALSE(Sandbox(c.sandbox)->IsBannerVisible());
  }
  // AdMob puts the middle row of the anchor grid in the centre
  TearDown();
  SetUp();
  AdManager* ads = Build(Settings({"Admob"}));
  StepSeconds(0.5);
  // Asks the adapter directly, because the manager would replace the 4 with the anchor from its
  // settings.
  ASSERT_TRUE(ads->googleAdNetwork->ShowBanner(4));
  EXPECT_EQ(Sandbox(SandboxNetwork::AdMob)->BannerPosition(), AdPosition::Center);
}

// A unit without an id is never asked to load (one line says why), and a load is reported as
// a success only for the unit that loaded.
TEST_F(AdsTest, StaticInterstitialWithoutAnIdIsNeverLoaded) {
  AdManager* ads = Build(Settings({"Admob"}));
  StepSeconds(0.5);
  GoogleAdNetwork* google = ads->googleAdNetwork.get();
  // The fixture's settings leave staticId empty; the unit is then missing from the map altogether,
  // not present and unloaded.
  EXPECT_EQ(google->interstitialUnits.count("static"), 0u);
  EXPECT_TRUE(google->interstitialUnits["video"]->IsLoaded());
  EXPECT_EQ(
      Count("[AdManager]===[Admob] Google Ads: no static interstitial unit id, not loading it"), 1);
  EXPECT_EQ(Count("[AdManager]===[Admob] Google Ads: Success to load Interstitial ad (video)"), 1);
  EXPECT_EQ(Count("[AdManager]===[Admob] Google Ads: Success to load Interstitial ad (static)"), 0);
  // False asks for the static interstitial. The request is refused even though the video one is
  // loaded and could have taken its place.
  EXPECT_FALSE(google->ShowInterstitial(false));
  StepSeconds(0.5);
  // The joined text holds lines of every level, so a failed load logged as an error would be found
  // too.
  EXPECT_EQ(AllLines().find("LoadFail"), std::string::npos) << AllLines();
  EXPECT_TRUE(google->ShowInterstitial(true));
}

// One full-screen ad at a time, whichever networks could show more; the first one's reward
// still comes exactly once.
TEST_F(AdsTest, AFullScreenAdIsRefusedWhileAnotherIsUp) {
  // Both networks get time to load, so AdMob could serve the later requests; they are refused
  // because of Unity's open ad. With autoClose that ad ends without a press of its button.
  AdManager* ads = Build(Settings({"Unity", "Admob"}), {{"autoClose", true}});
  StepSeconds(0.5);
  int paid = 0;
  ASSERT_TRUE(ads->ShowRewardAd([&] { ++paid; }));
  ASSERT_TRUE(Sandbox(SandboxNetwork::UnityAds)->IsShowingFullScreen());
  EXPECT_FALSE(ads->ShowInterstitialAd(true));
  // Adding 100 tells a wrong payment by the refused request apart from a double payment by the
  // first: 101 against 2.
  EXPECT_FALSE(ads->ShowRewardAd([&] { paid += 100; }));
  EXPECT_FALSE(Sandbox(SandboxNetwork::AdMob)->IsShowingFullScreen());
  EXPECT_EQ(Count("[AdManager]===ShowInterstitialAd refused: a full-screen ad is already showing"),
            1);
  EXPECT_EQ(Count("[AdManager]===ShowRewardAd refused: a full-screen ad is already showing"), 1);
  ASSERT_TRUE(StepUntil([&] { return !Sandbox(SandboxNetwork::UnityAds)->IsShowingFullScreen(); }));
  StepSeconds(0.5);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(ads->ShowInterstitialAd(true));  // free again once it closed
}

TEST_F(AdsTest, DisablingAllAdsStoresTheSwitchAndTellsTheNativeHelper) {
  AdManager* ads = Build(Settings());
  // Forgets the bridge calls made while the services started, so the list below holds those of
  // DisableAllAds alone.
  DesktopJavaBridge::Reset();
  ads->DisableAllAds();
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kDisableAds), 1);
  std::vector<std::string> calls;
  for (const JavaCallRecord& call : DesktopJavaBridge::Calls()) {
    // Each call becomes object.method/number of arguments, so SetActivity with its one argument
    // reads "NativeHelperBridge.SetActivity/1".
    calls.push_back(call.object + "." + call.method + "/" + std::to_string(call.args.size()));
  }
  // The order is part of the check: the helper is created, the current activity fetched and handed
  // to it, and only then is DisableAds called.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "NativeHelperBridge.<init>/0",
                       "com.puzzletrio.player.PlayerActivity.<static>currentActivity/0",
                       "NativeHelperBridge.SetActivity/1", "NativeHelperBridge.DisableAds/0"}));
  EXPECT_EQ(Count("[AdManager]===DisableAdOnAndroid active fail: ", LogLevel::Error), 0);

  // Without an activity the same request must end in one error line and not in an exception.
  DesktopJavaBridge::SetActivityUnavailable();
  ads->DisableAdOnAndroid();
  EXPECT_EQ(Count("[AdManager]===Activity is null", LogLevel::Error), 1);
}

}  // namespace
