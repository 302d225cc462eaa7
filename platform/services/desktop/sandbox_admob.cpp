// AdMob on the desktop: interstitials, the shared rewarded video, banners and native ads of
// the sandbox network (see sandbox_ad_network.h).

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/services/ads_sdk.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/engine/log.h"

namespace {

// Adapts the AdMob interfaces to the sandbox driver, which is looked up afresh for each operation
// and not kept. Interstitials, the rewarded video and banners hold only their own flags: a load's
// first callback sets these on the main thread, and its second then raises the game's events from
// a worker thread. The callbacks reach their ad through weak pointers, so an ad released meanwhile
// hears nothing more. A full-screen ad must have loaded before Show does anything, and a show the
// driver accepts uses up that load.
SandboxAdNetwork* Driver(bool create = true) {
  return SandboxAdNetwork::Of(SandboxNetwork::AdMob, create);
}

using Format = SandboxAdNetwork::Format;

// Loads a full-screen ad of `self` (an interstitial or the rewarded video) through the
// sandbox and reports the outcome on its load callbacks; one load at a time.
template <class Ad>
void LoadFullScreen(Ad& self, const std::string& unitId) {
  SandboxAdNetwork* driver = Driver();
  // A repeated request is dropped without any event: while a load is pending its own answer is
  // still to come, and a loaded ad has to be shown before another can be fetched.
  if (!driver || self.loading_ || self.loaded_) return;
  self.loading_ = true;
  // The driver holds the callbacks until the delay has passed, and a shared pointer in them would
  // keep a released ad alive that long. The ad itself must be owned by a shared_ptr; otherwise
  // this pointer is empty and loading_ would stay set.
  std::weak_ptr<Ad> weak = self.weak_from_this();
  driver->Load(
      unitId,
      [weak](bool ok) {
        if (auto ad = weak.lock()) {
          // Both flags change before the notification goes out, so a handler that asks IsLoaded()
          // already sees the outcome.
          ad->loading_ = false;
          ad->loaded_ = ok;
        }
      },
      [weak](bool ok, const std::string& message) {
        // The locked pointer also keeps the ad alive through its handler, even if the game drops
        // its last reference there.
        auto ad = weak.lock();
        if (!ad) return;
        if (ok && ad->OnAdLoaded) ad->OnAdLoaded();
        if (!ok && ad->OnAdFailedToLoad) ad->OnAdFailedToLoad(message);
      });
}

// Shows the loaded full-screen ad of `self`; its close, or a failed show, reaches
// OnAdClosed. `completed` runs when a rewarded video ran to its end.
template <class Ad>
void ShowFullScreen(Ad& self, Format format, std::function<void()> completed = nullptr) {
  SandboxAdNetwork* driver = Driver();
  // Showing an ad that has not loaded does nothing and raises no event.
  if (!driver || !self.loaded_) return;
  SandboxAdNetwork::FullScreenAd ad;
  ad.format = format;
  ad.onCompleted = std::move(completed);
  std::weak_ptr<Ad> weak = self.weak_from_this();
  auto closed = [weak] {
    auto owner = weak.lock();
    if (owner && owner->OnAdClosed) owner->OnAdClosed();
  };
  // The flag for a finished video is dropped here; a reward is reported through onCompleted alone.
  ad.onClosed = [closed](bool) { closed(); };
  ad.onFailed = [closed](const std::string&) { closed(); };
  // When another ad of this network is on screen the driver returns false, and loaded_ stays set
  // so that the same ad can be shown later.
  if (driver->ShowFullScreen(std::move(ad))) self.loaded_ = false;
}

class SandboxInterstitial : public AdMobInterstitial,
                            public std::enable_shared_from_this<SandboxInterstitial> {
 public:
  explicit SandboxInterstitial(std::string id) : id_(std::move(id)) {}

  void LoadAd(const AdMobRequest&) override { LoadFullScreen(*this, id_); }
  bool IsLoaded() const override { return loaded_; }
  void Show() override { ShowFullScreen(*this, Format::Interstitial); }

 private:
  // Gives the shared helpers access to the private flags. The default argument of ShowFullScreen
  // is left out below, as a friend declaration may carry one only where it is also the definition.
  template <class Ad>
  friend void LoadFullScreen(Ad& self, const std::string& unitId);
  template <class Ad>
  friend void ShowFullScreen(Ad& self, Format format, std::function<void()> completed);
  std::string id_;
  bool loading_ = false;
  bool loaded_ = false;
};

class SandboxRewardedVideo : public AdMobRewardedVideo,
                             public std::enable_shared_from_this<SandboxRewardedVideo> {
 public:
  // The unit id comes with each call, but the flags belong to the one shared object: while a video
  // is loading or loaded, a request for a different unit is dropped too.
  void LoadAd(const AdMobRequest&, const std::string& adUnitId) override {
    LoadFullScreen(*this, adUnitId);
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    std::weak_ptr<SandboxRewardedVideo> weak = weak_from_this();
    ShowFullScreen(*this, Format::RewardedVideo, [weak] {
      auto self = weak.lock();
      if (self && self->OnAdRewarded) self->OnAdRewarded("Reward", 1);
    });
  }

 private:
  template <class Ad>
  friend void LoadFullScreen(Ad& self, const std::string& unitId);
  template <class Ad>
  friend void ShowFullScreen(Ad& self, Format format, std::function<void()> completed);
  bool loading_ = false;
  bool loaded_ = false;
};

// The SDK puts a banner up as soon as it has loaded.
class SandboxBanner : public AdMobBannerView, public std::enable_shared_from_this<SandboxBanner> {
 public:
  SandboxBanner(std::string id, AdPosition position) : id_(std::move(id)), position_(position) {}

  void LoadAd(const AdMobRequest&) override {
    SandboxAdNetwork* driver = Driver();
    // Only a pending load blocks a new one. A banner that has loaded can load again, and if that
    // attempt fails it keeps loaded_ and stays as it was.
    if (!driver || loading_) return;
    loading_ = true;
    std::weak_ptr<SandboxBanner> weak = weak_from_this();
    driver->Load(
        id_,
        [weak](bool ok) {
          auto self = weak.lock();
          if (!self) return;
          self->loading_ = false;
          if (!ok) return;
          self->loaded_ = true;
          // A successful load makes the banner visible whatever was asked before, so it overrides
          // a Hide() made while the load was pending.
          self->visible_ = true;
          self->Apply();
        },
        [weak](bool ok, const std::string& message) {
          auto self = weak.lock();
          if (!self) return;
          if (ok && self->OnAdLoaded) self->OnAdLoaded();
          if (!ok && self->OnAdFailedToLoad) self->OnAdFailedToLoad(message);
        });
  }
  void Show() override {
    visible_ = true;
    Apply();
  }
  void Hide() override {
    visible_ = false;
    Apply();
  }
  void SetPosition(AdPosition position) override {
    position_ = position;
    Apply();
  }

 private:
  // Brings the driver into line with the flags; the strip goes up only when the banner is both
  // wanted and loaded. The network has a single strip, so several banner objects share it and the
  // last call decides. Passing visible_ as `create` avoids making a driver merely to hide
  // something.
  void Apply() {
    SandboxAdNetwork* driver = Driver(visible_);
    if (!driver) return;
    if (visible_ && loaded_) {
      driver->ShowBanner(position_);
    } else {
      driver->HideBanner();
    }
  }
  std::string id_;
  AdPosition position_;
  bool loading_ = false;
  bool loaded_ = false;
  bool visible_ = false;
};

class SandboxNativeAd : public AdMobNativeAd {
 public:
  std::string Headline() const override { return "Puzzle Trio test ad"; }
  std::string Body() const override { return "A native test ad from the AdMob sandbox."; }
  std::string CallToAction() const override { return "Install"; }
  SpritePtr Icon() const override { return icon_; }
  SpritePtr AdChoicesLogo() const override { return adChoices_; }
  std::vector<SpritePtr> Images() const override { return {image_}; }
  // Accepts every kind of element as long as there is a view; nothing is remembered about it.
  bool Register(NativeAdElement, GameObject* view) override { return view != nullptr; }

 private:
  // made on the main thread, with the answer to the load
  SpritePtr icon_ = Sprites::Circle(128);
  SpritePtr adChoices_ = Sprites::Circle(32);
  SpritePtr image_ = Sprites::RoundedRect(320, 180, 16);
};

class SandboxNativeLoader : public AdMobNativeLoader,
                            public std::enable_shared_from_this<SandboxNativeLoader> {
 public:
  explicit SandboxNativeLoader(std::string id) : id_(std::move(id)) {}
  void LoadAd(const AdMobRequest&) override {
    SandboxAdNetwork* driver = Driver();
    if (!driver) return;
    std::weak_ptr<SandboxNativeLoader> weak = weak_from_this();
    // A slot shared by the two callbacks. The first fills it on the main thread, where the sprites
    // have to be made, and the second hands the ad over from the worker thread. Each LoadAd has
    // its own slot, so overlapping loads do not mix.
    auto ad = std::make_shared<std::shared_ptr<AdMobNativeAd>>();
    driver->Load(
        id_,
        [ad](bool ok) {
          if (ok) *ad = std::make_shared<SandboxNativeAd>();
        },
        [weak, ad](bool ok, const std::string& message) {
          auto self = weak.lock();
          if (!self) return;
          if (ok && self->OnNativeAdLoaded) self->OnNativeAdLoaded(*ad);
          if (!ok && self->OnAdFailedToLoad) self->OnAdFailedToLoad(message);
        });
  }

 private:
  std::string id_;
};

class SandboxAdMob : public AdMobSdk {
 public:
  void Initialize(const std::string& appId) override {
    if (SandboxAdNetwork* driver = Driver()) {
      Log::Info("AdMob sandbox: initialised for " + appId + " (" + driver->displayName + ")");
    }
  }
  std::shared_ptr<AdMobRewardedVideo> RewardedVideo() override {
    SandboxAdNetwork* driver = Driver();
    int generation = driver ? driver->generation : 0;
    // This object outlives an engine, so a changed generation brings a fresh video; flags left by
    // the earlier driver would otherwise block loads or claim an ad that is gone. Handlers set on
    // the earlier video do not carry over, so callers should ask again after an engine restart.
    if (!rewarded_ || generation != generation_) {
      rewarded_ = std::make_shared<SandboxRewardedVideo>();
      generation_ = generation;
    }
    return rewarded_;
  }
  std::shared_ptr<AdMobInterstitial> NewInterstitial(const std::string& adUnitId) override {
    return std::make_shared<SandboxInterstitial>(adUnitId);
  }
  std::shared_ptr<AdMobBannerView> NewBanner(const std::string& adUnitId,
                                             AdPosition position) override {
    return std::make_shared<SandboxBanner>(adUnitId, position);
  }
  std::shared_ptr<AdMobNativeLoader> NewNativeLoader(const std::string& adUnitId) override {
    return std::make_shared<SandboxNativeLoader>(adUnitId);
  }

 private:
  std::shared_ptr<SandboxRewardedVideo> rewarded_;
  int generation_ = 0;
};

}  // namespace

AdMobSdk& AdsSdk::AdMob() {
  static SandboxAdMob sdk;
  return sdk;
}
