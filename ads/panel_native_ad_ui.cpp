/*
 * Writes one ad's texts and pictures into the widgets that the base class took from its current
 * template copy.
 */
#include "ads/panel_native_ad_ui.h"

#include "ads/native_ad_assets.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void PanelNativeAdUI::HandleAdAssets(const std::shared_ptr<NativeAdAssets>& data) {
  // An ad without pictures is refused whole, texts included; this also guards the front() call
  // below.
  if (!data || data->imageAds.empty()) {
    Log::Info("[Native Ads] HandleAdAssets - Ad asset is null!");
    return;
  }
  // Each widget is tested by itself, so a template may leave some out.
  if (content.iconMain) content.iconMain->sprite = data->iconMain;
  if (content.logoAdChoice) content.logoAdChoice->sprite = data->iconAdChoice;
  if (content.imageAd) content.imageAd->sprite = data->imageAds.front();
  if (content.labelTitle) content.labelTitle->SetText(data->textTitle);
  if (content.labelBody) content.labelBody->SetText(data->textBody);
  if (content.labelAction) content.labelAction->SetText(data->textAction);
}
