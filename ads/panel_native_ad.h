#pragma once
// A place in a screen where an in-engine native ad is drawn: when enabled it puts a fresh copy
// of its panel template under itself and shows the loading state; when disabled it drops it.

#include <memory>
#include <string>

#include "ads/native_ad_objects.h"
#include "platform/engine/game_object.h"

class NativeAdAssets;
class OnNativeAdLoaded;

class PanelNativeAd : public Component {
 public:
  // Name of the panel template (its root holds a NativeAdAssetTemplate).
  std::string adObjectsTemplate;
  NativeAdObjects content;
  Handle<GameObject> panelLoading;
  Handle<GameObject> panelMain;

  virtual void HandleAdAssets(const std::shared_ptr<NativeAdAssets>& data);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnNativeAdLoadedHandler(const OnNativeAdLoaded& e);
  Handle<GameObject> copy_;
};
