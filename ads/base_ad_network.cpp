/*
 * Default answers for adapters: an unsupported format reports not ready, and hiding does nothing.
 */
#include "ads/base_ad_network.h"

bool BaseAdNetwork::ShowInterstitial(bool) {
  return false;
}

bool BaseAdNetwork::ShowBanner(int) {
  return false;
}

void BaseAdNetwork::HideBanner() {}

bool BaseAdNetwork::ShowReward(std::function<void(bool)>) {
  return false;
}
