/*
 * Plays the part of three ad networks with made-up ads drawn by the game's own UI. Each network
 * has one driver component, created on demand and kept across scenes, which queues load requests
 * and holds at most one full-screen ad, one notice and one banner. Update drives everything timed:
 * it answers due loads, advances the open ad and closes it. Callbacks to the caller go through
 * Notify, which runs them on another thread while the calling thread waits.
 */
#include "platform/services/desktop/sandbox_ad_network.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/engine/app_config.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/services/ads_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// One slot per network, indexed by the enum's numeric value, so the array size must cover the
// SandboxNetwork values. A slot is empty before creation and again after OnDestroy.
std::array<Handle<SandboxAdNetwork>, 3> drivers;
int generations = 0;

}  // namespace

bool AdsSdk::IsFullScreenAdShowing() {
  for (const Handle<SandboxAdNetwork>& driver : drivers) {
    if (driver && driver->IsShowingFullScreen()) return true;
  }
  return false;
}

bool AdsSdk::HoldsBackKey() {
  for (const Handle<SandboxAdNetwork>& driver : drivers) {
    if (driver && driver->HoldsBackKey()) return true;
  }
  return false;
}

// Of calls this twice, with the shared section first and the network's own section second, so
// values read from the network's section win. Anything that is not a JSON object is ignored.
void SandboxAdSettings::Apply(const nlohmann::ordered_json& json, const std::string& where) {
  if (!json.is_object()) return;
  using app_config::ReadMember;
  ReadMember(json, where, "fill", fill);
  ReadMember(json, where, "loadDelay", loadDelay);
  ReadMember(json, where, "failShow", failShow);
  ReadMember(json, where, "videoSeconds", videoSeconds);
  ReadMember(json, where, "interstitialSeconds", interstitialSeconds);
  ReadMember(json, where, "autoClose", autoClose);
  ReadMember(json, where, "skipAfter", skipAfter);
  ReadMember(json, where, "closeDelay", closeDelay);
}

const char* SandboxAdNetwork::ConfigName(SandboxNetwork network) {
  switch (network) {
    case SandboxNetwork::AdMob:
      return "Admob";
    case SandboxNetwork::UnityAds:
      return "Unity";
    case SandboxNetwork::IronSource:
      return "IronSource";
  }
  return "";
}

SandboxAdNetwork* SandboxAdNetwork::Of(SandboxNetwork network, bool create) {
  Handle<SandboxAdNetwork>& slot = drivers[static_cast<size_t>(network)];
  // Returns the existing driver if there is one. Otherwise the result is null when creation was
  // not asked for or no engine is running, so callers must test it.
  if (slot || !create || !Engine::Exists()) return slot.get();

  const char* configName = ConfigName(network);
  GameObject* object = GameObject::Create(std::string("AdSandbox ") + configName);
  SceneManager::DontDestroyOnLoad(object);
  auto* driver = object->AddComponent<SandboxAdNetwork>();
  driver->network = network;
  // The counter is shared by the networks and only goes up, so a driver created after another was
  // destroyed has a different number and the two can be told apart.
  driver->generation = ++generations;
  switch (network) {
    case SandboxNetwork::AdMob:
      driver->displayName = "AdMob";
      driver->brandColor = UiPalette::primary;
      break;
    case SandboxNetwork::UnityAds:
      driver->displayName = "Unity Ads";
      driver->brandColor = UiPalette::text;
      break;
    case SandboxNetwork::IronSource:
      driver->displayName = "ironSource";
      driver->brandColor = UiPalette::purple;
      break;
  }
  const auto& section = app_config::Section("AdSandbox");
  driver->settings.Apply(section, "AdSandbox");
  auto own = section.find(configName);
  if (own != section.end()) driver->settings.Apply(*own, std::string("AdSandbox.") + configName);
  slot = driver;
  return driver;
}

// The notification runs on a separate thread, but join blocks until it returns. The two threads
// therefore do not overlap here, and lambdas passed in may capture locals by reference. A callback
// that waits for the calling thread to do something would deadlock.
void SandboxAdNetwork::Notify(const std::function<void()>& notification) {
  if (!notification) return;
  std::thread worker(notification);
  worker.join();
}

void SandboxAdNetwork::Load(const std::string& unitId, std::function<void(bool)> apply,
                            std::function<void(bool, const std::string&)> notify) {
  PendingLoad load;
  // A negative delay counts as zero. Even then the answer comes from an Update and not from inside
  // this call, so the caller can finish its own bookkeeping first.
  load.remaining = std::max(0.0f, settings.loadDelay);
  // An empty id is reported ahead of the fill setting, so it fails with its own message whether or
  // not ads are available.
  if (unitId.empty()) {
    load.message = "Invalid ad unit id";
  } else if (!settings.fill) {
    load.message = "No fill";
  } else {
    load.ok = true;
  }
  load.apply = std::move(apply);
  load.notify = std::move(notify);
  loads_.push_back(std::move(load));
}

bool SandboxAdNetwork::ShowFullScreen(FullScreenAd ad) {
  // Refuses while another ad is open; the new ad's callbacks are dropped without being run.
  if (ad_) return false;
  // A simulated failure still returns true, because the request was accepted. The error arrives
  // through onFailed in an Update, and ad_ stays empty, so no ad counts as showing meanwhile.
  if (settings.failShow) {
    auto onFailed = std::move(ad.onFailed);
    nextFrame_.push_back([onFailed] {
      Notify([onFailed] {
        if (onFailed) onFailed("Ad failed to show (sandbox setting)");
      });
    });
    return true;
  }
  // The ad and its counters must be set before BuildAdView, which reads the format and draws the
  // first countdown. onOpened runs last, when the view exists.
  ad_ = std::move(ad);
  elapsed_ = 0;
  completed_ = false;
  BuildAdView();
  Notify(ad_->onOpened);
  return true;
}

float SandboxAdNetwork::AdLength() const {
  if (!ad_) return 0;
  return ad_->format == Format::RewardedVideo ? settings.videoSeconds
                                              : settings.interstitialSeconds;
}

void SandboxAdNetwork::CloseFullScreen() {
  if (!ad_) return;
  // The ad is moved out and the slot cleared before any callback runs, so onClosed already finds
  // no ad open and a new show started from it is not refused.
  FullScreenAd ad = std::move(*ad_);
  ad_.reset();
  // Copied because an ad shown from onClosed resets completed_ for itself.
  bool completed = completed_;
  if (ad.format == Format::RewardedVideo && !completed) ShowNotice(kNoRewardText);
  // may be the ad's own close button asking: the view goes at the end of the frame
  if (adView_) {
    adView_->SetActive(false);
    Destroy(adView_.get());
  }
  adView_.reset();
  Notify([&ad, completed] {
    if (ad.onClosed) ad.onClosed(completed);
  });
}

void SandboxAdNetwork::Update() {
  // Unscaled time keeps loads and ads advancing while the game has its time scale at zero.
  float dt = Time::unscaledDeltaTime();

  std::vector<std::function<void()>> due;
  // Swapping gives the loop its own list: an action that queues another one adds it to the emptied
  // nextFrame_, where it waits for the next Update.
  due.swap(nextFrame_);
  for (auto& action : due) action();

  // answers in request order; an answer may start a new load
  std::vector<PendingLoad> ready;
  // Due loads are first moved to a separate list, because a callback may call Load, which appends
  // to loads_ and would invalidate this iterator.
  for (auto it = loads_.begin(); it != loads_.end();) {
    it->remaining -= dt;
    if (it->remaining <= 0) {
      ready.push_back(std::move(*it));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingLoad& load : ready) {
    // apply runs directly on the updating thread and before notify, so the caller's state is
    // already up to date when its listener hears the result.
    if (load.apply) load.apply(load.ok);
    Notify([&load] {
      if (load.notify) load.notify(load.ok, load.message);
    });
  }

  if (notice_ && (noticeLeft_ -= dt) <= 0) {
    notice_->SetActive(false);
    Destroy(notice_.get());
    notice_.reset();
  }

  if (!ad_) return;
  // the phone's back key on an ad is its close button, once that shows
  if (IsCloseShown() && Input::GetKeyDown(KeyCode::Escape)) {
    // Remembering the frame keeps HoldsBackKey true until the frame ends, so the press that closed
    // the ad is not also taken as "back" by code that asks later in the frame.
    closedByBackFrame_ = Time::frameCount();
    CloseFullScreen();
    return;
  }
  elapsed_ += dt;
  // The completed_ flag lets onCompleted run once per ad, however long the finished ad stays open.
  if (!completed_ && elapsed_ >= AdLength()) {
    completed_ = true;
    if (ad_->format == Format::RewardedVideo) Notify(ad_->onCompleted);
  }
  // A negative skipAfter turns skipping off. With a 15 second video and skipAfter 5, the ad closes
  // in the first Update where elapsed_ reaches 5, and onClosed gets false. With skipAfter 20 the
  // video completes first, so the skip does not happen.
  bool skip = !completed_ && settings.skipAfter >= 0 && elapsed_ >= settings.skipAfter;
  if (skip || (completed_ && settings.autoClose)) {
    CloseFullScreen();
    return;
  }
  RefreshAdView();
}

void SandboxAdNetwork::OnDestroy() {
  Handle<SandboxAdNetwork>& slot = drivers[static_cast<size_t>(network)];
  // Clears the slot only if it still refers to this driver, so a late destruction cannot drop a
  // newer one.
  if (slot.get() == this) slot.reset();
}

// Needs ad_ to be set. The view is built detached, and the parts that change over time (countdown,
// bar, status line, close button) are kept in members for RefreshAdView.
void SandboxAdNetwork::BuildAdView() {
  bool rewarded = ad_->format == Format::RewardedVideo;
  auto view = UiStyle::NewCanvas("SandboxAd " + displayName, kAdSortingOrder);
  UiStyle::AddDim(view.get(), Rgb(0x1C2333, 0.94f));

  GameObject* panel = UiStyle::AddPanel(view.get(), {900, 1240});
  auto addLabel = [panel](const std::string& text, float size, Color color, float y,
                          Vec2 box = {800, 110}) {
    Label* label = UiStyle::AddLabel(panel, text, size, color, box);
    label->GetComponent<RectTransform>()->anchoredPosition = {0, y};
    return label;
  };

  Image* chip =
      UiStyle::AddImage(panel, "Chip", {300, 84}, UiPalette::warning, UiStyle::RoundedSprite(42));
  chip->GetComponent<RectTransform>()->anchoredPosition = {0, 520};
  Label* chipText = UiStyle::AddLabel(chip->gameObject(), "TEST AD", UiStyle::kSmallSize,
                                      UiPalette::text, {300, 84});
  chipText->bold = true;

  Label* name = addLabel(displayName, UiStyle::kTitleSize, brandColor, 380, {840, 140});
  name->bold = true;
  addLabel(rewarded ? "Rewarded video" : "Interstitial", UiStyle::kBodySize, UiPalette::textMuted,
           270);

  Image* ring = UiStyle::AddImage(panel, "Ring", {340, 340}, brandColor, Sprites::Circle(340));
  ring->GetComponent<RectTransform>()->anchoredPosition = {0, 40};
  Image* inner = UiStyle::AddImage(ring->gameObject(), "Inner", {290, 290}, UiPalette::surface,
                                   Sprites::Circle(290));
  inner->raycastTarget = false;
  countdown_ = UiStyle::AddLabel(ring->gameObject(), "", 150, UiPalette::text, {300, 200});
  countdown_->bold = true;

  Image* track = UiStyle::AddImage(panel, "Track", {700, 28}, UiPalette::surfaceAlt,
                                   UiStyle::RoundedSprite(14));
  track->GetComponent<RectTransform>()->anchoredPosition = {0, -200};
  progress_ = UiStyle::AddImage(track->gameObject(), "Progress", {0, 28}, brandColor,
                                UiStyle::RoundedSprite(14));
  auto* progressRect = progress_->GetComponent<RectTransform>();
  // Anchor and pivot both sit at the track's left middle, so widening the bar makes it grow to the
  // right only.
  progressRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  progressRect->pivot = {0, 0.5f};

  status_ = addLabel("", UiStyle::kSmallSize, UiPalette::text, -290, {820, 100});

  // top right, as real ads do, far from the lower buttons that open ads
  Button* close = UiStyle::AddButton(panel, "Close", {240, 110}, UiPalette::danger);
  close->gameObject()->SetName("CloseButton");
  close->GetComponent<RectTransform>()->anchoredPosition = {310, 540};
  closeButton_ = close->gameObject();
  // The click handler holds a handle instead of a bare pointer and tests it, so a click after the
  // driver is gone does nothing.
  Handle<SandboxAdNetwork> self(this);
  close->AddOnClick([self] {
    if (SandboxAdNetwork* driver = self.get()) driver->CloseFullScreen();
  });

  Label* footer = UiStyle::AddLabel(view.get(), "Sandbox ad network - nothing here is real",
                                    UiStyle::kSmallSize, Rgb(0xFFFFFF, 0.7f));
  auto* footerRect = footer->GetComponent<RectTransform>();
  footerRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  footerRect->anchoredPosition = {0, 120};

  // Ownership of the view passes to the driver's object. adView_ must be assigned before the
  // refresh, which returns early without it.
  adView_ = gameObject()->AddChild(std::move(view));
  RefreshAdView();
}

// True for the whole time an ad is open, even before its close button appears, so the game does
// not react to the back key behind the ad.
bool SandboxAdNetwork::HoldsBackKey() const {
  return ad_.has_value() || closedByBackFrame_ == Time::frameCount();
}

bool SandboxAdNetwork::IsCloseShown() const {
  return ad_.has_value() && elapsed_ >= settings.closeDelay;
}

void SandboxAdNetwork::RefreshAdView() {
  if (!ad_ || !adView_) return;
  if (GameObject* close = closeButton_.get()) {
    bool shown = IsCloseShown();
    if (close->activeSelf() != shown) close->SetActive(shown);
    if (Button* button = close->GetComponent<Button>()) button->interactable = shown;
  }
  float length = AdLength();
  float left = std::max(0.0f, length - elapsed_);
  // Rounding up means 4.2 seconds left shows 5, and 0 appears only once the full length has
  // passed.
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  if (progress_) {
    // For a 30 second ad at 12 seconds the share is 0.4 and the bar is 280 of 700 wide. The cap
    // stops it outgrowing the track while a finished ad waits to be closed, and a zero length
    // gives a full bar instead of a division by zero.
    float share = length > 0 ? std::min(1.0f, elapsed_ / length) : 1.0f;
    progress_->GetComponent<RectTransform>()->sizeDelta = {700 * share, 28};
  }
  if (status_) {
    bool rewarded = ad_->format == Format::RewardedVideo;
    if (completed_) {
      status_->SetText(rewarded ? "Reward earned! Close the ad to collect it."
                                : "Ad finished. Close it to go back.");
    } else {
      status_->SetText(rewarded ? "Watch to the end to earn the reward."
                                : "Closing now ends the ad.");
    }
  }
}

void SandboxAdNetwork::ShowNotice(const std::string& text) {
  // A new notice replaces the one on screen and restarts the 2.5 seconds that Update counts down.
  if (notice_) Destroy(notice_.get());
  auto canvas = UiStyle::NewCanvas("SandboxNotice " + displayName, kAdSortingOrder);
  GameObject* strip = UiStyle::AddPanel(canvas.get(), {920, 200});
  strip->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
  Label* label = UiStyle::AddLabel(strip, text, UiStyle::kBodySize, UiPalette::text, {860, 160});
  label->bold = true;
  // With raycasts off for its images, the notice does not block touches meant for the game below.
  for (Image* image : canvas->GetComponentsInChildren<Image>()) image->raycastTarget = false;
  notice_ = gameObject()->AddChild(std::move(canvas));
  noticeLeft_ = 2.5f;
  Log::Info(displayName + " sandbox: " + text);
}

void SandboxAdNetwork::ShowBanner(AdPosition position) {
  // Asking again for the same position keeps the current banner; a different position removes it
  // and builds a new one.
  if (banner_ && position == bannerPosition_) return;
  HideBanner();
  bannerPosition_ = position;
  auto canvas = UiStyle::NewCanvas("SandboxBanner " + displayName, kBannerSortingOrder);
  GameObject* strip = UiStyle::AddUiObject(canvas.get(), "Strip");
  auto* rect = strip->GetComponent<RectTransform>();
  // The same value serves as anchor and pivot: 1 puts the strip's top edge on the screen's top, 0
  // its bottom edge on the bottom, and 0.5 centres it. The strip therefore stays inside the
  // screen, and the anchors from 0 to 1 make it span the full width.
  float y = position == AdPosition::Top ? 1.0f : position == AdPosition::Center ? 0.5f : 0.0f;
  rect->SetAnchors({0, y}, {1, y});
  rect->pivot = {0.5f, y};
  rect->sizeDelta = {0, kBannerHeight};
  rect->anchoredPosition = {0, 0};
  Image* face = UiStyle::AddImage(strip, "Face", {}, brandColor);
  face->GetComponent<RectTransform>()->Stretch();
  Image* chip =
      UiStyle::AddImage(strip, "Chip", {150, 60}, UiPalette::warning, UiStyle::RoundedSprite(30));
  chip->GetComponent<RectTransform>()->anchoredPosition = {-420, 0};
  Label* chipText =
      UiStyle::AddLabel(chip->gameObject(), "AD", UiStyle::kSmallSize, UiPalette::text, {150, 60});
  chipText->bold = true;
  Label* text = UiStyle::AddLabel(strip, "Test banner - " + displayName, UiStyle::kBodySize,
                                  UiPalette::textOnColor, {700, 120});
  text->GetComponent<RectTransform>()->anchoredPosition = {60, 0};
  banner_ = gameObject()->AddChild(std::move(canvas));
}

void SandboxAdNetwork::HideBanner() {
  if (banner_) {
    // Deactivating hides the banner at once, as the destruction itself takes effect at the end of
    // the frame. Without a banner the call does nothing.
    banner_->SetActive(false);
    Destroy(banner_.get());
  }
  banner_.reset();
}
