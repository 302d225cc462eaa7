/*
 * Polls four keys each frame and passes each press to the ad manager, showing a short toast when
 * an ad does not start or a reward is paid. The banner and native keys are toggles whose state is
 * kept here. The toast is built on first use and then reused.
 */
#include "ads/ad_sandbox_keys.h"

#include "ads/ad_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

void AdSandboxKeys::Update() {
  // Runs down only once a toast exists. With frames of 0.5 s, 2.5 reaches 0 on the fifth and the
  // toast is hidden; unscaled time keeps this independent of the game's time scale.
  if (toast_ && (toastLeft_ -= Time::unscaledDeltaTime()) <= 0) toast_->SetActive(false);

  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  if (Input::GetKeyDown(KeyCode::V)) {
    // The reward may arrive after this component is gone, so the callback goes through a handle.
    // The counter is static and is raised either way.
    Handle<AdSandboxKeys> self(this);
    bool shown = ads->ShowRewardAd([self] {
      ++rewardsPaid_;
      Log::Info("Ad sandbox: reward paid (" + std::to_string(rewardsPaid_) + " this run)");
      if (AdSandboxKeys* keys = self.get()) {
        keys->ShowToast("Reward earned! " + std::to_string(rewardsPaid_) + " this run");
      }
    });
    if (!shown) ShowToast("No video ready yet");
  }
  if (Input::GetKeyDown(KeyCode::I) && !ads->ShowInterstitialAd(true)) {
    ShowToast("No interstitial ready yet");
  }
  if (Input::GetKeyDown(KeyCode::B)) {
    if (bannerShown_) {
      ads->HideBanner();
      bannerShown_ = false;
    } else {
      // Keeps the result of the attempt, so after a failure the next press tries to show again
      // instead of hiding.
      bannerShown_ = ads->ShowBanner(ads->GetBannerAnchor());
      if (!bannerShown_) ShowToast("No banner ready yet");
    }
  }
  if (Input::GetKeyDown(KeyCode::N)) {
    if (nativeShown_) {
      ads->HideNative();
      nativeShown_ = false;
    } else {
      nativeShown_ = ads->ShowNative(0.5f, 0.98f, 0.9f, "default");
      if (!nativeShown_) ShowToast("No native ad to show");
    }
  }
}

void AdSandboxKeys::ShowToast(const std::string& text) {
  // The panel and label are reached through the canvas before it is moved into the child list;
  // after the move the local pointer is empty.
  if (!toast_) {
    auto canvas = UiStyle::NewCanvas("AdSandboxToast", kToastSortingOrder);
    GameObject* panel = UiStyle::AddPanel(canvas.get(), {860, 170}, UiPalette::text);
    panel->GetComponent<RectTransform>()->anchoredPosition = {0, -560};
    toastText_ =
        UiStyle::AddLabel(panel, "", UiStyle::kBodySize, UiPalette::textOnColor, {820, 150});
    toastText_->bold = true;
    toast_ = gameObject()->AddChild(std::move(canvas));
  }
  toastText_->SetText(text);
  toast_->SetActive(true);
  // A new message restarts the full display time, even when the toast is already up.
  toastLeft_ = kToastSeconds;
}
