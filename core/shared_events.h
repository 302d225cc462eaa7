#pragma once
// Event records shared by the games and services (global namespace). Each game's own
// records live with that game.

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

// The remote settings records were replaced by a newly applied document.
class OnRemoteConfigLoaded : public IEventParameterBase {};
