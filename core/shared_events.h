#pragma once
// Event records shared by the games and services (global namespace). Each game's own
// records live with that game.

#include <memory>
#include <string>

#include "core/event_manager.h"

// A dialog opened: its class name and whether it accepts a full-screen ad.
class OnDialogOpen : public IEventParameterBase {
 public:
  std::string type;
  bool isAcceptFullAd = false;
};

class OnDialogClose : public IEventParameterBase {};

class OnGameStart : public IEventParameterBase {};

class OnGameEnd : public IEventParameterBase {};

// The coin balance changed by `amount`.
class OnMoneyChange : public IEventParameterBase {
 public:
  int amount = 0;
};

class NativeAdAssets;  // ads/native_ad_assets.h

// An in-engine native ad unit loaded its content (empty when the ad gave none).
class OnNativeAdLoaded : public IEventParameterBase {
 public:
  std::shared_ptr<NativeAdAssets> data;
};

// The remote settings records were replaced by a newly applied document.
class OnRemoteConfigLoaded : public IEventParameterBase {};
