#pragma once
// Sits on the root of a native ad panel template and names its widgets.

#include "ads/native_ad_objects.h"
#include "platform/engine/game_object.h"

class NativeAdAssetTemplate : public Component {
 public:
  NativeAdObjects content;
};
