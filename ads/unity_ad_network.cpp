/*
 * Picks a placement, asks the SDK whether it is ready and shows it, answering false at once when
 * it is not. A rewarded video's result comes back through HandleShowResult, which posts the stored
 * callback to the main thread with true for a finished video and false for a failed one.
 */
#include "ads/unity_ad_network.h"

#include <utility>

#include "ads/ad_manager.h"
#include "ads/main_thread_action_queue.h"

void UnityAdNetwork::Init(const std::string& gameId) {
  UnityAdsSdk& sdk = AdsSdk::UnityAds();
  if (!sdk.IsInitialized()) sdk.Initialize(gameId, false);
  nameNetwork = "Unity Ads";
}

bool UnityAdNetwork::ShowInterstitial(bool isContainVideo) {
  const char* placement = isContainVideo ? video_id : static_id;
  UnityAdsSdk& sdk = AdsSdk::UnityAds();
  if (!sdk.IsReady(placement)) {
    AdManager::DebugLog("UnityAds: Interstitial ads not ready");
    return false;
  }
  AdManager::DebugLog("UnityAds: ShowInterstitialAd");
  // No result handler is given, so the true returned below means the show was requested, not that
  // the ad was watched.
  sdk.Show(placement, nullptr);
  return true;
}

bool UnityAdNetwork::ShowBanner(int) {
  return false;
}

void UnityAdNetwork::HideBanner() {}

bool UnityAdNetwork::ShowReward(std::function<void(bool)> onComplete) {
  onCompleteReward = std::move(onComplete);
  UnityAdsSdk& sdk = AdsSdk::UnityAds();
  if (!sdk.IsReady(reward_id)) {
    AdManager::DebugLog("UnityAds: Reward ads not ready");
    return false;
  }
  // The SDK may answer after this adapter is gone; the handle then gives null and the result is
  // dropped.
  Handle<UnityAdNetwork> self(this);
  sdk.Show(reward_id, [self](UnityShowResult result) {
    if (UnityAdNetwork* network = self.get()) network->HandleShowResult(result);
  });
  AdManager::DebugLog("UnityAds: Reward ads showed success!");
  return true;
}

void UnityAdNetwork::HandleShowResult(UnityShowResult result) {
  bool earned = false;
  switch (result) {
    case UnityShowResult::Finished:
      AdManager::DebugLog("Unity Video Ad played done!");
      earned = true;
      break;
    case UnityShowResult::Failed:
      AdManager::DebugLog("The ad failed to be shown.");
      break;
    case UnityShowResult::Skipped:
      AdManager::DebugLog("The ad was skipped before reaching the end.");
      return;
  }
  // A fresh handle is captured because the adapter may also end between this post and the frame
  // that runs it.
  Handle<UnityAdNetwork> self(this);
  MainThreadActionQueue::Enqueue([self, earned] {
    UnityAdNetwork* network = self.get();
    if (!network) return;
    // The callback is taken out and the member cleared before the call, so it runs once, and a
    // ShowReward made from inside it can store a new callback that is not wiped afterwards.
    auto callback = std::move(network->onCompleteReward);
    network->onCompleteReward = nullptr;
    if (callback) callback(earned);
  });
}
