// Unity Ads on the desktop: placements of the sandbox network (see sandbox_ad_network.h).
// Placements load by themselves once initialised, again after each show, and when asked for
// while neither ready nor loading; a placement whose name holds "reward" is a rewarded video.

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/services/ads_sdk.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/engine/log.h"

namespace {

// Serves Unity Ads placements from the sandbox driver, keeping one set of ids that are ready and
// one of ids still loading. Initialize requests the placements listed here; any other id is first
// requested when IsReady asks for it. A load's answer moves its id between the sets on the main
// thread, and Show takes a ready id out and requests it again. The sets belong to one driver
// generation and are emptied when the driver changes.
constexpr const char* kPlacements[] = {"static_ad", "video", "rewardedVideo"};

class SandboxUnityAds : public UnityAdsSdk {
 public:
  bool IsInitialized() const override { return State().initialized; }

  void Initialize(const std::string& gameId, bool) override {
    SandboxAdNetwork* driver = Driver();
    if (!driver) return;
    if (gameId.empty()) {
      Log::Error("Unity Ads sandbox: initialisation failed, no game id");
      return;
    }
    State().initialized = true;
    for (const char* placement : kPlacements) StartLoad(placement);
  }

  // Asking has a side effect: an id that is neither ready nor loading is requested, hence the
  // const_cast. A game that keeps polling therefore also retries a load that failed.
  bool IsReady(const std::string& placementId) const override {
    const PerEngine& state = State();
    if (!state.initialized) return false;
    if (state.ready.count(placementId)) return true;
    if (!state.loading.count(placementId))
      const_cast<SandboxUnityAds*>(this)->StartLoad(placementId);
    return false;
  }

  void Show(const std::string& placementId,
            std::function<void(UnityShowResult)> onResult) override {
    SandboxAdNetwork* driver = Driver();
    PerEngine& state = State();
    auto report = [onResult](UnityShowResult result) {
      if (onResult) onResult(result);
    };
    if (!driver || !state.ready.count(placementId)) {
      SandboxAdNetwork::Notify([report] { report(UnityShowResult::Failed); });
      return;
    }
    SandboxAdNetwork::FullScreenAd ad;
    // The match is case-sensitive and works on any part of the name: "rewardedVideo" is a rewarded
    // video, while "video" and "static_ad" are interstitials.
    ad.format = placementId.find("reward") != std::string::npos
                    ? SandboxAdNetwork::Format::RewardedVideo
                    : SandboxAdNetwork::Format::Interstitial;
    ad.placement = placementId;
    ad.onClosed = [report](bool completed) {
      report(completed ? UnityShowResult::Finished : UnityShowResult::Skipped);
    };
    ad.onFailed = [report](const std::string&) { report(UnityShowResult::Failed); };
    // The driver reports nothing when it refuses because another ad is on screen, so the failure
    // is sent from here. The placement stays ready for a later show.
    if (!driver->ShowFullScreen(std::move(ad))) {
      SandboxAdNetwork::Notify([report] { report(UnityShowResult::Failed); });
      return;
    }
    state.ready.erase(placementId);
    StartLoad(placementId);  // the next one loads while this one plays
  }

 private:
  struct PerEngine {
    // Never equal to the 0 used when there is no driver, so the first State() call stamps the
    // record.
    int generation = -1;
    bool initialized = false;
    std::set<std::string> ready;
    std::set<std::string> loading;
  };

  static SandboxAdNetwork* Driver() { return SandboxAdNetwork::Of(SandboxNetwork::UnityAds); }

  // The state belongs to the running engine's sandbox; a new one starts afresh.
  PerEngine& State() const {
    SandboxAdNetwork* driver = SandboxAdNetwork::Of(SandboxNetwork::UnityAds, false);
    int generation = driver ? driver->generation : 0;
    if (state_.generation != generation) {
      state_ = PerEngine{};
      state_.generation = generation;
    }
    return state_;
  }

  void StartLoad(const std::string& placement) {
    SandboxAdNetwork* driver = Driver();
    if (!driver) return;
    State().loading.insert(placement);
    int generation = driver->generation;
    // No notification is passed, so neither outcome raises an event; the game learns of it through
    // IsReady.
    driver->Load(
        placement,
        [this, placement, generation](bool ok) {
          PerEngine& state = State();
          // State() has already switched to the present driver, so a late answer from an earlier
          // one is dropped here and cannot mark a placement ready.
          if (state.generation != generation) return;
          state.loading.erase(placement);
          if (ok) state.ready.insert(placement);
        },
        nullptr);
  }

  mutable PerEngine state_;
};

}  // namespace

// One object serves the whole process, which is why its state has to be tied to a generation and
// why the load callbacks can hold a plain `this`.
UnityAdsSdk& AdsSdk::UnityAds() {
  static SandboxUnityAds sdk;
  return sdk;
}
