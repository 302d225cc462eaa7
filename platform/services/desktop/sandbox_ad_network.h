#pragma once
// The desktop's stand-in for a phone ad network: loads answer after a configurable delay, an
// interstitial or a rewarded video is a full-screen test ad drawn over the game (network name,
// countdown, close button), a banner is a strip at the top, middle or bottom. As a real ad's,
// the close button shows only after a short delay and away from the buttons that open ads (a
// double tap cannot close an ad unseen); a rewarded video closed early says it paid nothing.
// Everything it reports goes out from a worker thread, as a phone SDK's notifications do; its own
// state changes on the main thread before the notification is sent.
//
// Behaviour per network comes from the application configuration:
//   "AdSandbox": { <defaults for every network>, "Admob": {...}, "Unity": {...},
//                  "IronSource": {...} }
// with the members of SandboxAdSettings below.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/services/ads_sdk.h"

class Label;
class Image;

struct SandboxAdSettings {
  bool fill = true;               // false: every load fails with "No fill"
  float loadDelay = 0.5f;         // real seconds from a load request to its answer
  bool failShow = false;          // a show reports a failure instead of opening the ad
  float videoSeconds = 5;         // length of a rewarded video
  float interstitialSeconds = 3;  // length of an interstitial
  bool autoClose = false;         // the ad closes itself when it has run to its end
  float skipAfter = -1;           // >= 0: the player closes the ad after this many seconds
  float closeDelay = 1.5f;        // real seconds before the close button appears

  // Members of `json` that match the names above replace the values; others are ignored and
  // unusable ones are logged and keep the value.
  void Apply(const nlohmann::ordered_json& json, const std::string& where);
};

enum class SandboxNetwork { AdMob, UnityAds, IronSource };

class SandboxAdNetwork : public Component {
 public:
  static constexpr int kAdSortingOrder = 32500;  // above dialogs and the loading panel
  static constexpr int kBannerSortingOrder = 31000;
  static constexpr float kBannerHeight = 170;  // canvas units

  SandboxNetwork network = SandboxNetwork::AdMob;
  std::string displayName;
  Color brandColor;
  SandboxAdSettings settings;
  // Counts drivers made in this process, so SDK state kept elsewhere can tell a new one.
  int generation = 0;

  // The running engine's sandbox of that network, made (persistent, configured from the
  // application configuration) on first use when `create`; nullptr without an engine.
  static SandboxAdNetwork* Of(SandboxNetwork network, bool create = true);
  // "Admob", "Unity", "IronSource": the network's member of "AdSandbox".
  static const char* ConfigName(SandboxNetwork network);

  // Starts a load of `unitId`. After the delay, on the main thread `apply(ok)` runs, then
  // from a worker thread `notify(ok, message)`. An empty id never loads.
  void Load(const std::string& unitId, std::function<void(bool ok)> apply,
            std::function<void(bool ok, const std::string& message)> notify);

  enum class Format { Interstitial, RewardedVideo };
  // What a full-screen ad reports, each from a worker thread; any may be empty.
  struct FullScreenAd {
    Format format = Format::Interstitial;
    std::string placement;
    std::function<void()> onOpened;
    std::function<void()> onCompleted;                         // a rewarded video ran to its end
    std::function<void(bool completed)> onClosed;              // completed: it had run to its end
    std::function<void(const std::string& message)> onFailed;  // instead of opening
  };
  // Opens the test ad (or, with failShow, reports the failure on the next frame). False, and
  // nothing reported, while another ad of this network is on screen.
  bool ShowFullScreen(FullScreenAd ad);
  bool IsShowingFullScreen() const { return ad_.has_value(); }
  // The back key is the ad's while it shows, and in the frame the key closed it.
  bool HoldsBackKey() const;
  // Seconds shown so far of the open ad.
  float AdElapsed() const { return elapsed_; }
  // As the close button.
  void CloseFullScreen();
  // Whether the open ad's close button has appeared.
  bool IsCloseShown() const;
  static constexpr const char* kNoRewardText = "No reward: the video was closed early";
  // The short notice after an unfinished rewarded video, or nullptr.
  GameObject* NoticeView() const { return notice_.get(); }
  // The open ad's view (tests press its button), or nullptr.
  GameObject* FullScreenView() const { return adView_.get(); }

  void ShowBanner(AdPosition position);
  void HideBanner();
  bool IsBannerVisible() const { return static_cast<bool>(banner_); }
  AdPosition BannerPosition() const { return bannerPosition_; }

  // Runs `notification` on a worker thread and waits for it, so notifications keep their
  // order and a test sees their effects by the next line.
  static void Notify(const std::function<void()>& notification);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct PendingLoad {
    float remaining = 0;
    bool ok = false;
    std::string message;
    std::function<void(bool)> apply;
    std::function<void(bool, const std::string&)> notify;
  };
  void BuildAdView();
  void RefreshAdView();
  void ShowNotice(const std::string& text);
  float AdLength() const;

  std::vector<PendingLoad> loads_;
  std::vector<std::function<void()>> nextFrame_;
  std::optional<FullScreenAd> ad_;
  float elapsed_ = 0;
  bool completed_ = false;
  Handle<GameObject> adView_;
  Handle<Label> countdown_;
  Handle<Label> status_;
  Handle<Image> progress_;
  Handle<GameObject> closeButton_;
  Handle<GameObject> notice_;
  int closedByBackFrame_ = -1;
  float noticeLeft_ = 0;
  Handle<GameObject> banner_;
  AdPosition bannerPosition_ = AdPosition::Bottom;
};
