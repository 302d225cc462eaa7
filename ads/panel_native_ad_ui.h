#pragma once
// A native ad panel that fills its widgets from the ad's content.

#include "ads/panel_native_ad.h"

class PanelNativeAdUI : public PanelNativeAd {
 public:
  void HandleAdAssets(const std::shared_ptr<NativeAdAssets>& data) override;
};
