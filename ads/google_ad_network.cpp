/*
 * Loads AdMob rewarded, interstitial and banner ads ahead of time and shows one only if it is
 * already loaded. A show call that finds nothing loaded requests it and returns false, so the
 * manager moves on to the next network. Closing a full-screen ad triggers the next load. SDK
 * notifications that touch the adapter's units or callback are queued to the main thread and reach
 * the adapter through a handle, which may be empty by then.
 */
#include "ads/google_ad_network.h"

#include <utility>

#include "ads/ad_manager.h"
#include "ads/main_thread_action_queue.h"

void GoogleAdNetwork::Log(const std::string& message) {
  AdManager::DebugLog("[Admob] " + message);
}

void GoogleAdNetwork::LogError(const std::string& message) {
  AdManager::DebugLogError("[Admob] " + message);
}

AdMobRequest GoogleAdNetwork::CreateRequest() const {
  AdMobRequest request;
  // Without a test device the request is sent with an empty device list.
  if (!testDeviceId.empty()) request.testDevices.push_back(testDeviceId);
  return request;
}

// The manager sends 1, giving Top, or 7, giving Bottom. A negative code also falls through to
// Bottom.
AdPosition GoogleAdNetwork::PositionOfAnchor(int anchor) {
  if (anchor >= 0 && anchor <= 2) return AdPosition::Top;
  if (anchor >= 3 && anchor <= 5) return AdPosition::Center;
  return AdPosition::Bottom;
}

// Without an app id the SDK is not initialised and nameNetwork stays unset, yet the manager still
// calls the unit set-up methods below.
void GoogleAdNetwork::Init(const std::string& appId) {
  if (appId.empty()) {
    Log("App id is null, not init!");
    return;
  }
  AdsSdk::AdMob().Initialize(appId);
  nameNetwork = "Google Ads";
}

// The handlers are attached before the first load, so its result cannot be missed. The reward
// notification and the close notification are independent: the first pays, the second only
// reloads.
void GoogleAdNetwork::InitRewardUnit(const std::string& id) {
  idReward = id;
  unitReward = AdsSdk::AdMob().RewardedVideo();
  Handle<GoogleAdNetwork> self(this);
  unitReward->OnAdRewarded = [self](const std::string&, double) {
    if (GoogleAdNetwork* network = self.get()) network->IsGiveRewardNow = true;
    Log("Google Ads: Completed reward video!");
    MainThreadActionQueue::Enqueue([self] {
      GoogleAdNetwork* network = self.get();
      if (!network) return;
      // Taken out of the member before it runs, so a callback that starts another rewarded ad can
      // store a new one without it being cleared afterwards.
      auto callback = std::move(network->onCompleteReward);
      network->onCompleteReward = nullptr;
      network->IsGiveRewardNow = false;
      if (callback) callback(true);
    });
  };
  unitReward->OnAdLoaded = [] { Log("Google Ads: Success to load reward video"); };
  unitReward->OnAdFailedToLoad = [](const std::string& message) {
    Log("Google Ads fail to load reward video: " + message);
  };
  unitReward->OnAdClosed = [self] {
    Log("Google Ads: Reward ad closed, request new ad");
    // A shown video is used up, so the next one is requested as soon as this one closes.
    MainThreadActionQueue::Enqueue([self] {
      if (GoogleAdNetwork* network = self.get()) network->RequestRewardVideo();
    });
  };
  RequestRewardVideo();
}

void GoogleAdNetwork::RequestRewardVideo() {
  if (!unitReward) return;
  if (idReward.empty()) {
    Log("Google Ads: no reward video unit id, not loading it");
    return;
  }
  // The shared video object takes the unit id with every load, unlike interstitials and banners,
  // which get theirs on creation.
  unitReward->LoadAd(CreateRequest(), idReward);
}

void GoogleAdNetwork::InitInterstitial(const std::string& idStatic, const std::string& idVideo) {
  CreateInterstitialUnit(key_video, idVideo);
  CreateInterstitialUnit(key_static, idStatic);
}

// Without an id no map entry is made, and ShowInterstitial then reports that kind as not
// available.
void GoogleAdNetwork::CreateInterstitialUnit(const std::string& key, const std::string& id) {
  if (id.empty()) {
    // a load without an id can only fail; say so once instead
    Log(std::string("Google Ads: no ") + key + " interstitial unit id, not loading it");
    return;
  }
  std::shared_ptr<AdMobInterstitial> unit = AdsSdk::AdMob().NewInterstitial(id);
  Handle<GoogleAdNetwork> self(this);
  unit->OnAdLoaded = [key] {
    Log(std::string("Google Ads: Success to load Interstitial ad (") + key + ")");
  };
  unit->OnAdFailedToLoad = [key](const std::string& message) {
    Log(std::string("Google Ads: OnInterstitialAdLoadFail (") + key + "): " + message);
  };
  unit->OnAdClosed = [self] {
    Log("Google Ads: Interstital ad closed, request new ad");
    MainThreadActionQueue::Enqueue([self] {
      GoogleAdNetwork* network = self.get();
      if (!network) return;
      // The handler does not know which unit closed, so every unit without a loaded ad is
      // requested again. RequestInterstitial only looks entries up, which keeps this loop over the
      // map valid.
      for (auto& [unitKey, entry] : network->interstitialUnits) {
        if (entry && !entry->IsLoaded()) network->RequestInterstitial(unitKey);
      }
    });
  };
  // Stored before the request, because RequestInterstitial finds the unit by its key.
  interstitialUnits[key] = unit;
  RequestInterstitial(key);
}

void GoogleAdNetwork::RequestInterstitial(const std::string& key) {
  auto it = interstitialUnits.find(key);
  // A unit that already holds an ad is left alone, so a repeated request does not replace it.
  if (it == interstitialUnits.end() || !it->second || it->second->IsLoaded()) {
    Log("Google Ads: Request Interstital: Unit is null or loaded!");
    return;
  }
  it->second->LoadAd(CreateRequest());
}

// The view is created even for an empty id; RequestBannerAd then declines to load it, and
// isBannerLoaded stays false.
void GoogleAdNetwork::InitBanner(const std::string& id) {
  idBanner = id;
  unitBanner = AdsSdk::AdMob().NewBanner(id, AdPosition::Bottom);
  Handle<GoogleAdNetwork> self(this);
  unitBanner->OnAdLoaded = [self] {
    Log("Admob: Success to load banner ad");
    // shown only while asked for: the first load hides the view the SDK put up
    MainThreadActionQueue::Enqueue([self] {
      GoogleAdNetwork* network = self.get();
      // Only the first load hides the view. Later loads return here, so a banner that is on screen
      // is not taken away by a refresh.
      if (!network || network->isBannerLoaded) return;
      network->isBannerLoaded = true;
      if (network->unitBanner) network->unitBanner->Hide();
    });
  };
  unitBanner->OnAdFailedToLoad = [](const std::string& message) {
    Log("Admob: Fail to load banner ad - " + message);
  };
  RequestBannerAd();
}

void GoogleAdNetwork::RequestBannerAd() {
  if (!unitBanner) {
    Log("RequestBannerAd Fail: Unit Banner is null");
    return;
  }
  if (idBanner.empty()) {
    Log("Google Ads: no banner unit id, not loading it");
    return;
  }
  unitBanner->LoadAd(CreateRequest());
}

bool GoogleAdNetwork::ShowInterstitial(bool isContainVideo) {
  const char* key = isContainVideo ? key_video : key_static;
  auto it = interstitialUnits.find(key);
  // The manager passes an empty static id, so a request with isContainVideo false ends here
  // without a load.
  if (it == interstitialUnits.end() || !it->second) return false;
  if (it->second->IsLoaded()) {
    it->second->Show();
    return true;
  }
  RequestInterstitial(key);
  return false;
}

bool GoogleAdNetwork::ShowBanner(int anchor) {
  if (!unitBanner) {
    Log("Google Ads: ShowBanner Fail: Unit Banner is null");
    return false;
  }
  // isBannerLoaded is set on the main thread after the first load, so a call made before that asks
  // for a load and reports not ready.
  if (!isBannerLoaded) {
    RequestBannerAd();
    return false;
  }
  // The view was created at the bottom, so the position is applied on each show; anchor 1 moves it
  // to the top.
  unitBanner->SetPosition(PositionOfAnchor(anchor));
  unitBanner->Show();
  return true;
}

void GoogleAdNetwork::HideBanner() {
  if (!unitBanner || !isBannerLoaded) {
    Log("Google Ads: HideBanner Fail: Unit Banner is null or not loaded!");
    return;
  }
  unitBanner->Hide();
  Log("Admob: Hide Banner Success!");
}

bool GoogleAdNetwork::ShowReward(std::function<void(bool)> onComplete) {
  if (!unitReward) {
    LogError("Google Ads: Admob Unit Reward id null! Creating new one....");
    return false;
  }
  if (!unitReward->IsLoaded()) {
    RequestRewardVideo();
    return false;
  }
  // Stored only once a video is certain to be shown, and before Show, so the reward notification
  // finds it.
  onCompleteReward = std::move(onComplete);
  unitReward->Show();
  return true;
}

void GoogleAdNetwork::OnDestroy() {
  // the shared video outlives this adapter; nothing may call into it afterwards
  if (unitReward) {
    // The handlers hold only a handle to the adapter, but they stay attached to the shared video
    // until cleared here.
    unitReward->OnAdRewarded = nullptr;
    unitReward->OnAdLoaded = nullptr;
    unitReward->OnAdFailedToLoad = nullptr;
    unitReward->OnAdClosed = nullptr;
  }
}
