#pragma once
// The common face of every ad network adapter. A show operation returns true only when the
// adapter has started to show an ad now; false means "not ready, ask the next one".

#include <functional>
#include <string>

#include "platform/engine/game_object.h"

class BaseAdNetwork : public Component {
 public:
  // Used in log lines; set by the adapter's initialisation.
  std::string nameNetwork;
  // The reward callback of the rewarded video being shown.
  std::function<void(bool)> onCompleteReward;

  virtual bool ShowInterstitial(bool isContainVideo);
  virtual bool ShowBanner(int anchor);
  virtual void HideBanner();
  virtual bool ShowReward(std::function<void(bool)> onComplete);
};
