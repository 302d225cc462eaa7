// ironSource on the desktop: the interstitial, rewarded video and banner of the sandbox
// network (see sandbox_ad_network.h). Rewarded videos load by themselves once initialised
// and after each show; a banner is put up as soon as it has loaded.

#include <string>
#include <utility>

#include "platform/services/ads_sdk.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/engine/log.h"

namespace {

using Format = SandboxAdNetwork::Format;

// Turns ironSource calls into loads and shows on the sandbox driver and reports through one set of
// event handlers. The flags live in a single record that State() resets whenever the driver's
// generation has changed, because this object outlives an engine. Init with a key has to come
// first: until then interstitial and banner loads are answered with an error and no rewarded video
// is requested. A load's first callback updates the flags on the main thread, and its second
// raises the event from a worker thread.
class SandboxIronSource : public IronSourceSdk {
 public:
  void Init(const std::string& appKey, const std::vector<std::string>&) override {
    // Makes the driver if needed. This has to precede State(), which looks for a driver without
    // creating one, so that the flags set below carry the new driver's generation.
    if (!Driver()) return;
    if (appKey.empty()) {
      Log::Error("ironSource sandbox: init failed, no application key");
      return;
    }
    State().initialized = true;
    LoadRewardedVideo();
  }
  void ValidateIntegration() override {
    Log::Info("ironSource sandbox: integration of the sandbox adapter is valid");
  }
  void SetConsent(bool) override {}
  IronSourceEvents& Events() override { return events_; }

  void LoadInterstitial() override {
    SandboxAdNetwork* driver = Driver();
    PerEngine& state = State();
    if (!driver || !state.initialized) {
      // Even an immediate refusal goes through the worker thread, like the other events. Send
      // waits, so the handler has finished by the time this method returns.
      Send([this] { Call(events_.onInterstitialAdLoadFailed, Error(510, "SDK not initialised")); });
      return;
    }
    // A repeated request raises no event of its own; the pending load will answer, or the ready ad
    // is still there to be shown.
    if (state.interstitialLoading || state.interstitialReady) return;
    state.interstitialLoading = true;
    int generation = driver->generation;
    driver->Load(
        "interstitial",
        [this, generation](bool ok) {
          // An answer to a request made with an earlier driver must not touch the flags of the
          // present one.
          if (!Current(generation)) return;
          State().interstitialLoading = false;
          State().interstitialReady = ok;
        },
        [this](bool ok, const std::string& message) {
          if (ok) {
            Call(events_.onInterstitialAdReady);
          } else {
            Call(events_.onInterstitialAdLoadFailed, Error(509, message));
          }
        });
  }
  bool IsInterstitialReady() const override { return State().interstitialReady; }
  void ShowInterstitial() override {
    SandboxAdNetwork* driver = Driver();
    if (!driver || !State().interstitialReady) {
      Send([this] { Call(events_.onInterstitialAdShowFailed, Error(509, "No ads to show")); });
      return;
    }
    SandboxAdNetwork::FullScreenAd ad;
    ad.format = Format::Interstitial;
    ad.onOpened = [this] {
      Call(events_.onInterstitialAdOpened);
      Call(events_.onInterstitialAdShowSucceeded);
    };
    ad.onClosed = [this](bool) { Call(events_.onInterstitialAdClosed); };
    ad.onFailed = [this](const std::string& message) {
      Call(events_.onInterstitialAdShowFailed, Error(520, message));
    };
    // If another ad is on screen the show is refused without an event and the interstitial stays
    // ready. After an accepted show the game has to call LoadInterstitial again, as nothing here
    // reloads it.
    if (driver->ShowFullScreen(std::move(ad))) State().interstitialReady = false;
  }

  bool IsRewardedVideoAvailable() const override { return State().rewardedAvailable; }
  void ShowRewardedVideo() override {
    SandboxAdNetwork* driver = Driver();
    if (!driver || !State().rewardedAvailable) {
      Send([this] { Call(events_.onRewardedVideoAdShowFailed, Error(509, "No ads to show")); });
      return;
    }
    SandboxAdNetwork::FullScreenAd ad;
    ad.format = Format::RewardedVideo;
    ad.onOpened = [this] {
      Call(events_.onRewardedVideoAdOpened);
      Call(events_.onRewardedVideoAdStarted);
    };
    // Both events go out in one notification, so the end of the video is always reported before
    // its reward.
    ad.onCompleted = [this] {
      Call(events_.onRewardedVideoAdEnded);
      Call(events_.onRewardedVideoAdRewarded, std::string("DefaultRewardedVideo"));
    };
    ad.onClosed = [this](bool) { Call(events_.onRewardedVideoAdClosed); };
    ad.onFailed = [this](const std::string& message) {
      Call(events_.onRewardedVideoAdShowFailed, Error(1022, message));
    };
    if (!driver->ShowFullScreen(std::move(ad))) return;
    // Cleared before LoadRewardedVideo, which returns at once while a video is available. The "not
    // available" event is also sent before the new request, so it cannot arrive after that load's
    // answer.
    State().rewardedAvailable = false;
    Send([this] { Call(events_.onRewardedVideoAvailabilityChanged, false); });
    LoadRewardedVideo();  // the next one loads while this one plays
  }

  void LoadBanner(AdPosition position) override {
    SandboxAdNetwork* driver = Driver();
    PerEngine& state = State();
    // Stored ahead of every check, so the latest position wins. Asked for at the top and then,
    // while still loading, at the bottom, the banner appears at the bottom when the load answers.
    state.bannerPosition = position;
    if (!driver || !state.initialized) {
      Send([this] { Call(events_.onBannerAdLoadFailed, Error(510, "SDK not initialised")); });
      return;
    }
    // A loaded banner is not fetched again: a visible one moves to the new position, a hidden one
    // stays hidden and uses it at the next DisplayBanner. Neither case raises an event.
    if (state.bannerLoaded) {
      if (state.bannerVisible) driver->ShowBanner(position);
      return;
    }
    if (state.bannerLoading) return;
    state.bannerLoading = true;
    int generation = driver->generation;
    driver->Load(
        "banner",
        [this, generation](bool ok) {
          if (!Current(generation)) return;
          PerEngine& s = State();
          s.bannerLoading = false;
          if (!ok) return;
          s.bannerLoaded = true;
          s.bannerVisible = true;
          if (SandboxAdNetwork* d = Driver()) d->ShowBanner(s.bannerPosition);
        },
        [this](bool ok, const std::string& message) {
          if (ok) {
            Call(events_.onBannerAdLoaded);
          } else {
            Call(events_.onBannerAdLoadFailed, Error(606, message));
          }
        });
  }
  void DisplayBanner() override {
    PerEngine& state = State();
    if (!state.bannerLoaded) return;
    state.bannerVisible = true;
    if (SandboxAdNetwork* driver = Driver()) driver->ShowBanner(state.bannerPosition);
  }
  void HideBanner() override {
    // bannerLoaded is kept, so DisplayBanner can put the strip back without another load.
    State().bannerVisible = false;
    if (SandboxAdNetwork* driver = SandboxAdNetwork::Of(SandboxNetwork::IronSource, false)) {
      driver->HideBanner();
    }
  }
  void OnApplicationPause(bool isPaused) override {
    State().paused = isPaused;
    Log::Info(isPaused ? "ironSource: application paused" : "ironSource: application resumed");
  }

 private:
  struct PerEngine {
    // Matches neither a driver's count nor the 0 that State() uses without a driver, so the first
    // call to State() stamps the record.
    int generation = -1;
    bool initialized = false;
    bool interstitialLoading = false;
    bool interstitialReady = false;
    bool rewardedLoading = false;
    bool rewardedAvailable = false;
    bool bannerLoading = false;
    bool bannerLoaded = false;
    bool bannerVisible = false;
    AdPosition bannerPosition = AdPosition::Bottom;
    bool paused = false;
  };

  static SandboxAdNetwork* Driver() { return SandboxAdNetwork::Of(SandboxNetwork::IronSource); }
  static IronSourceError Error(int code, const std::string& description) {
    return {code, description};
  }
  // Skips events the game has not subscribed to. The handler is looked up when the event is
  // raised, so one assigned after the request still receives the answer.
  template <class F, class... Args>
  static void Call(const F& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
  }
  static void Send(const std::function<void()>& notification) {
    SandboxAdNetwork::Notify(notification);
  }

  // The state belongs to the running engine's sandbox; a new one starts afresh.
  PerEngine& State() const {
    // Looks without creating, so a plain query such as IsInterstitialReady() does not bring a
    // driver into being.
    SandboxAdNetwork* driver = SandboxAdNetwork::Of(SandboxNetwork::IronSource, false);
    int generation = driver ? driver->generation : 0;
    if (state_.generation != generation) {
      state_ = PerEngine{};
      state_.generation = generation;
    }
    return state_;
  }
  // State() first resets the record if the driver has changed. For a load requested under
  // generation 1 that answers under generation 2, the comparison is 2 == 1 and the answer is
  // ignored.
  bool Current(int generation) const { return State().generation == generation; }

  // Reached from Init and from an accepted show. A failed load clears rewardedLoading and reports
  // false but is not repeated, so another Init is needed to request a video again.
  void LoadRewardedVideo() {
    SandboxAdNetwork* driver = Driver();
    PerEngine& state = State();
    if (!driver || state.rewardedLoading || state.rewardedAvailable) return;
    state.rewardedLoading = true;
    int generation = driver->generation;
    driver->Load(
        "rewardedvideo",
        [this, generation](bool ok) {
          if (!Current(generation)) return;
          State().rewardedLoading = false;
          State().rewardedAvailable = ok;
        },
        [this](bool ok, const std::string&) {
          Call(events_.onRewardedVideoAvailabilityChanged, ok);
        });
  }

  IronSourceEvents events_;
  // Mutable because the const readiness queries go through State(), which may have to reset it.
  mutable PerEngine state_;
};

}  // namespace

IronSourceSdk& AdsSdk::IronSource() {
  static SandboxIronSource sdk;
  return sdk;
}
