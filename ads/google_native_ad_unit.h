#pragma once
// An AdMob native unit drawn by the game's own widgets: a loaded ad is announced with
// OnNativeAdLoaded (on the main thread) and its widgets are registered with it on Show.

#include <memory>
#include <string>

#include "ads/base_native_ad_unit.h"
#include "platform/services/ads_sdk.h"

class NativeAdAssets;

class GoogleNativeAdUnit : public BaseNativeAdUnit {
 public:
  // The registered test device (32 hex digits; from the configuration).
  std::string testDeviceId;
  std::shared_ptr<AdMobNativeLoader> loader;
  std::shared_ptr<AdMobNativeAd> nativeAd;

  void Load(const std::string& adId) override;
  bool Show(const NativeAdObjects& content) override;
  // The ad's content for the game's widgets; empty (logged) without an ad.
  std::shared_ptr<NativeAdAssets> GetHandledAdAssets() const;

 private:
  void OnAdLoaded(std::shared_ptr<AdMobNativeAd> ad);
};
