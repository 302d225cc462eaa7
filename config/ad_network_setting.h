#pragma once
// Which ad networks are tried in which order, their ids, and the native ad units. The ad
// manager keeps its own copy of this record; the remote one is read by the native ads.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class AdNetwork { Admob = 1, Unity = 2, IronSource = 3 };
inline constexpr std::array<std::pair<const char*, AdNetwork>, 3> kAdNetworkNames = {
    {{"Admob", AdNetwork::Admob},
     {"Unity", AdNetwork::Unity},
     {"IronSource", AdNetwork::IronSource}}};
inline const auto& JsonEnumNames(AdNetwork) {
  return kAdNetworkNames;
}

enum class NativeAdNetworks { Admob = 0, Facebook = 1 };
inline constexpr std::array<std::pair<const char*, NativeAdNetworks>, 2> kNativeAdNetworksNames = {
    {{"Admob", NativeAdNetworks::Admob}, {"Facebook", NativeAdNetworks::Facebook}}};
inline const auto& JsonEnumNames(NativeAdNetworks) {
  return kNativeAdNetworksNames;
}

enum class BannerAnchor { Bottom = 0, Top = 1 };
inline constexpr std::array<std::pair<const char*, BannerAnchor>, 2> kBannerAnchorNames = {
    {{"Bottom", BannerAnchor::Bottom}, {"Top", BannerAnchor::Top}}};
inline const auto& JsonEnumNames(BannerAnchor) {
  return kBannerAnchorNames;
}

class GoogleAdData {
 public:
  std::string appId;
  std::string rewardId;
  std::string bannerId;
  std::string videoId;
  std::string nativeId;
  std::string staticId;

  template <class V>
  void VisitFields(V&& v) {
    v("appId", appId);
    v("rewardId", rewardId);
    v("bannerId", bannerId);
    v("videoId", videoId);
    v("nativeId", nativeId);
    v("staticId", staticId);
  }
};

class UnityAdData {
 public:
  std::string gameId;

  template <class V>
  void VisitFields(V&& v) {
    v("gameId", gameId);
  }
};

// Native ad unit ids by unit name; in JSON an object of unit names and ids.
using NativeAdUnitGroup = std::map<std::string, std::string>;

class AdNetworkSetting {
 public:
  std::optional<std::vector<AdNetwork>> prioritys;
  std::optional<std::vector<NativeAdNetworks>> nativePrioritys;
  std::optional<GoogleAdData> googleAdData;
  std::optional<UnityAdData> unityAdData;
  std::string ironSourceAppId;
  BannerAnchor bannerAnchor = BannerAnchor::Bottom;
  std::optional<NativeAdUnitGroup> FacebookNatives;
  std::optional<NativeAdUnitGroup> AdmobNatives;
  std::string facebookNativePlacementId;

  template <class V>
  void VisitFields(V&& v) {
    v("prioritys", prioritys);
    v("nativePrioritys", nativePrioritys);
    v("googleAdData", googleAdData);
    v("unityAdData", unityAdData);
    v("ironSourceAppId", ironSourceAppId);
    v("bannerAnchor", bannerAnchor);
    v("FacebookNatives", FacebookNatives);
    v("AdmobNatives", AdmobNatives);
    v("facebookNativePlacementId", facebookNativePlacementId);
  }
};
