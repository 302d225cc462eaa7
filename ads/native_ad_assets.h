#pragma once
// The content of one loaded native ad, as the game's own widgets draw it.

#include <string>
#include <vector>

#include "platform/render/sprite.h"

class NativeAdAssets {
 public:
  std::string textTitle;
  std::string textBody;
  std::string textAction;
  SpritePtr iconMain;
  std::vector<SpritePtr> imageAds;
  SpritePtr iconAdChoice;
};
