#pragma once
// The desktop stand-in of the application's native ads component (reached through the Java
// bridge, which records every call): keeps the units it was asked to load, and draws a
// native test panel (title, body, action button in the colours it was sent) at the relative
// position and scale it is given, until "HideNativeAds".
//
//   "LoadNativeAds"(activity, unit id, network type, unit name)
//   "ShowNativeAds"(unit id, activity, x, y, scale, network type) -> true when shown
//   "HideNativeAds"()
//   "SetColorCodeTitle"(text "#RRGGBB"), "SetColorCodeBody"(text "#RRGGBB")

#include <map>
#include <string>
#include <vector>

#include "platform/services/desktop/java_bridge_desktop.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class SandboxNativeAdsBridge : public JavaStandIn {
 public:
  static constexpr const char* kClassName = "NativeAdsBridge";
  static constexpr int kSortingOrder = 31500;

  JavaResult Invoke(const std::string& method, const std::vector<JavaValue>& args) override;

  // The panel on screen, if any (tests read it).
  static GameObject* ShownPanel();
  // "#RRGGBB" to a colour; false for anything else.
  static bool ParseColorCode(const std::string& text, Color& color);

 private:
  bool Show(const std::string& id, float x, float y, float scale, int type);
  void Hide();

  std::map<std::string, std::string> loaded_;  // unit id -> unit name
  Color title_{0.1f, 0.1f, 0.1f, 1};
  Color body_{0.35f, 0.35f, 0.35f, 1};
};
