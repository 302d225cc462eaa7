#pragma once
// An in-engine native ad unit: loads an ad by id and ties a panel's widgets to it.

#include <string>

#include "ads/native_ad_objects.h"
#include "platform/engine/game_object.h"

class BaseNativeAdUnit : public Component {
 public:
  virtual void Load(const std::string& id) = 0;
  // False when no ad is loaded.
  virtual bool Show(const NativeAdObjects& content) = 0;
};
