#pragma once
// Drives the native ads bridge, the application's Java component that loads and draws native
// ad panels: preloads every configured AdMob and Facebook unit once at start, and shows or
// hides one panel at a screen position when the ad manager asks.

#include <memory>
#include <string>

#include "config/ad_network_setting.h"
#include "core/singleton.h"
#include "platform/engine/math.h"
#include "platform/services/java_bridge.h"

class NativeAdController : public SingletonDontDestroyMono<NativeAdController> {
 public:
  static constexpr const char* TAG = "ZEL-NativeAds";
  static constexpr const char* kBridgeClass = "NativeAdsBridge";

  Color colorCodeTitle{0, 0, 0, 1};
  Color colorCodeBody{0.3f, 0.3f, 0.3f, 1};
  std::shared_ptr<JavaObject> mainActivity;
  std::shared_ptr<JavaObject> javaObj;
  bool isLoaded = false;
  NativeAdUnitGroup facebookNatives;
  NativeAdUnitGroup admobNatives;

  // `type` is the network: 0 AdMob, 1 Facebook.
  bool ShowPanelNativeAd(const std::string& unitName, int type, float positionX, float positionY,
                         float scaleValue);
  void HidePanelNativeAd();
  // The id of the unit named `name` in the network's group, else the group's "default" one
  // (logged), else an empty text.
  std::string GetAdUnitIdByName(const std::string& name, int type) const;
  // "#RRGGBB" of a colour; alpha is dropped.
  static std::string ColorCode(Color color);
  // The colour of a "#RRGGBB" text (alpha 1); false, leaving `color`, for anything else.
  static bool ColorFromCode(const std::string& text, Color& color);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadNativeAds(const NativeAdUnitGroup* facebook, const NativeAdUnitGroup* admob);
  void LoadUnit(const std::string& name, const std::string& id, int type);
  void Call(const std::string& method, const std::vector<JavaValue>& args);
};
