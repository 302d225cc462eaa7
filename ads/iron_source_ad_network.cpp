/*
 * Drives the IronSource SDK, whose single set of event handlers is filled in when the adapter
 * wakes, before the manager's Start initialises the SDK. Events that change the adapter or pay a
 * reward are queued to the main thread; the others just log or do nothing. Interstitials are
 * loaded at initialisation and again after closing, and a banner must have loaded once before it
 * can be shown.
 */
#include "ads/iron_source_ad_network.h"

#include <utility>

#include "ads/ad_manager.h"
#include "ads/main_thread_action_queue.h"

void IronSourceAdNetwork::Awake() {
  IronSourceEvents& events = AdsSdk::IronSource().Events();
  Handle<IronSourceAdNetwork> self(this);
  subscriber_ = self;
  // Takes a plain function pointer, so the actions passed in cannot capture anything; they work on
  // the adapter they are given. If the adapter is gone when the queue runs, the action is dropped.
  auto onMain = [self](void (*action)(IronSourceAdNetwork&)) {
    MainThreadActionQueue::Enqueue([self, action] {
      if (IronSourceAdNetwork* network = self.get()) action(*network);
    });
  };
  events.onInterstitialAdReady = [] { AdManager::DebugLog("Iron Interstitial Ready!"); };
  events.onInterstitialAdLoadFailed = [](const IronSourceError& error) {
    AdManager::DebugLog("Iron Interstitial Load Fail: " + error.description);
  };
  events.onInterstitialAdShowSucceeded = [] {};
  events.onInterstitialAdShowFailed = [](const IronSourceError& error) {
    AdManager::DebugLog("Iron Interstitial Show Fail: " + error.description);
  };
  events.onInterstitialAdClicked = [] {};
  events.onInterstitialAdOpened = [] {};
  // A closed interstitial is used up, so the next is loaded at once.
  events.onInterstitialAdClosed = [onMain] {
    onMain([](IronSourceAdNetwork& network) { network.LoadInterstitial(); });
  };
  events.onRewardedVideoAdOpened = [] {};
  events.onRewardedVideoAdClosed = [] {};
  events.onRewardedVideoAvailabilityChanged = [](bool) {};
  events.onRewardedVideoAdStarted = [] {};
  events.onRewardedVideoAdEnded = [] {};
  events.onRewardedVideoAdRewarded = [onMain](const std::string&) {
    onMain([](IronSourceAdNetwork& network) {
      // Moved out before the call, so a callback that requests another video does not lose the one
      // it has just stored.
      auto callback = std::move(network.onViewedRewardVideo);
      network.onViewedRewardVideo = nullptr;
      if (callback) callback(true);
    });
  };
  events.onRewardedVideoAdShowFailed = [](const IronSourceError& error) {
    AdManager::DebugLog("Iron Reward Show Fail: " + error.description);
  };
  events.onBannerAdLoaded = [onMain] {
    AdManager::DebugLog("Iron Banner Ready!");
    // shown only while asked for: the loaded banner is hidden at once
    onMain([](IronSourceAdNetwork& network) {
      // From now on ShowBanner displays the loaded banner instead of requesting one.
      network.isBannerLoaded = true;
      AdsSdk::IronSource().HideBanner();
    });
  };
  events.onBannerAdLoadFailed = [](const IronSourceError& error) {
    AdManager::DebugLog("Iron Banner Load Fail: " + error.description);
  };
}

void IronSourceAdNetwork::OnDestroy() {
  // The handler set is shared through the SDK, so it is emptied only when subscriber_ still points
  // to this adapter.
  if (subscriber_.get() == this) AdsSdk::IronSource().Events() = IronSourceEvents{};
}

void IronSourceAdNetwork::Init(const std::string& appId) {
  IronSourceSdk& sdk = AdsSdk::IronSource();
  sdk.Init(appId, {"rewardedvideo", "interstitial", "offerwall", "banner"});
  sdk.ValidateIntegration();
  sdk.SetConsent(true);
  // Comes after Init so that an interstitial is on its way before the first request to show one.
  LoadInterstitial();
  nameNetwork = "Iron Source";
}

void IronSourceAdNetwork::LoadInterstitial() {
  AdManager::DebugLog("Iron Interstitial try to load!");
  AdsSdk::IronSource().LoadInterstitial();
}

void IronSourceAdNetwork::LoadBanner(int anchor) {
  // Only 7 means the bottom; every other code gives the top. Code 4 would be the centre for AdMob
  // but the top here.
  AdsSdk::IronSource().LoadBanner(anchor == 7 ? AdPosition::Bottom : AdPosition::Top);
}

void IronSourceAdNetwork::OnApplicationPause(bool isPaused) {
  AdsSdk::IronSource().OnApplicationPause(isPaused);
}

bool IronSourceAdNetwork::ShowInterstitial(bool) {
  IronSourceSdk& sdk = AdsSdk::IronSource();
  if (sdk.IsInterstitialReady()) {
    sdk.ShowInterstitial();
    return true;
  }
  AdManager::DebugLogError("Iron Interstitial is not ready!");
  // Starts a load for a later call, while this one returns false so the manager asks the next
  // network.
  LoadInterstitial();
  return false;
}

// The anchor matters only when a load is needed; a loaded banner appears where it was placed at
// loading.
bool IronSourceAdNetwork::ShowBanner(int anchor) {
  if (isBannerLoaded) {
    AdsSdk::IronSource().DisplayBanner();
    return true;
  }
  LoadBanner(anchor);
  return false;
}

void IronSourceAdNetwork::HideBanner() {
  AdsSdk::IronSource().HideBanner();
}

bool IronSourceAdNetwork::ShowReward(std::function<void(bool)> onComplete) {
  // Stored before the video starts, so the reward event finds it; that event takes it out again
  // and runs it on the main thread.
  onViewedRewardVideo = std::move(onComplete);
  IronSourceSdk& sdk = AdsSdk::IronSource();
  if (sdk.IsRewardedVideoAvailable()) {
    sdk.ShowRewardedVideo();
    return true;
  }
  AdManager::DebugLogError("Iron Reward is not available!");
  return false;
}
