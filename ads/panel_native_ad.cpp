/*
 * Keeps at most one tracked copy of the template: OnEnable replaces an earlier one and takes over
 * its widget handles, and OnDisable destroys it. HandleAdAssets is the hook through which a
 * subclass writes an ad into those widgets. The listener is tied to Start and OnDestroy, so
 * disabling the panel does not remove it.
 */
#include "ads/panel_native_ad.h"

#include "ads/native_ad_asset_template.h"
#include "core/event_manager.h"
#include "core/shared_events.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/ui/rect_transform.h"

void PanelNativeAd::HandleAdAssets(const std::shared_ptr<NativeAdAssets>&) {}

void PanelNativeAd::Start() {
  EventManager::Instance()->AddListener<OnNativeAdLoaded>(
      this, &PanelNativeAd::OnNativeAdLoadedHandler, true);
}

void PanelNativeAd::OnDestroy() {
  EventManager::Instance()->RemoveListener<OnNativeAdLoaded>(
      this, &PanelNativeAd::OnNativeAdLoadedHandler);
}

// The panel fills itself when shown; the announcement needs nothing from it.
void PanelNativeAd::OnNativeAdLoadedHandler(const OnNativeAdLoaded&) {}

void PanelNativeAd::OnEnable() {
  // A copy left from an earlier enabling goes at once, before the new one is placed under the same
  // parent.
  if (copy_) DestroyImmediate(copy_.get());
  GameObject* copy = Templates::Instantiate(adObjectsTemplate, gameObject());
  copy_ = copy;
  // Without a copy, content and the two state panels stay as they were.
  if (!copy) return;
  copy->transform().SetLocalScale(1);
  if (auto* rect = copy->GetComponent<RectTransform>()) {
    rect->SetAnchors({0, 0}, {0, 0});
    rect->anchoredPosition = {0, 0};
  }
  // Points content at the widgets of this new copy; handles taken from an earlier copy would no
  // longer lead to what is shown.
  if (auto* asset = copy->GetComponent<NativeAdAssetTemplate>()) content = asset->content;
  Log::Info("[Native Ads] Init Panel");
  if (panelLoading) panelLoading->SetActive(true);
  if (panelMain) panelMain->SetActive(false);
}

void PanelNativeAd::OnDisable() {
  if (copy_) Destroy(copy_.get());
  copy_.reset();
}
