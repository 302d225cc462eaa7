#include "core/banner_strip.h"

#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/ui/rect_transform.h"

float BannerStrip::Height() {
  return SandboxAdNetwork::kBannerHeight;
}

bool BannerStrip::BottomBannerShowing() {
  for (SandboxNetwork network :
       {SandboxNetwork::AdMob, SandboxNetwork::UnityAds, SandboxNetwork::IronSource}) {
    SandboxAdNetwork* driver = SandboxAdNetwork::Of(network, false);
    if (driver && driver->IsBannerVisible() && driver->BannerPosition() == AdPosition::Bottom) {
      return true;
    }
  }
  return false;
}

void BannerStrip::LateUpdate() {
  Apply(BottomBannerShowing() ? Height() : 0);
}

void BannerStrip::OnDisable() {
  Apply(0);
}

void BannerStrip::Apply(float lift) {
  if (lift == applied_) return;
  if (auto* rect = GetComponent<RectTransform>()) rect->anchoredPosition.y += lift - applied_;
  applied_ = lift;
}
