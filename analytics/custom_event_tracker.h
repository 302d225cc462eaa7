#pragma once
// The shared analytics sender: named player actions of the hub, the unblock game, the block
// puzzle and the shared services.

#include <map>
#include <string>

#include "core/singleton.h"

class CustomEventTracker : public Singleton<CustomEventTracker> {
 public:
  void TriggerEvent(const std::string& customEventName);
  void TriggerEvent(const std::string& customEventName,
                    const std::map<std::string, std::string>& eventData);
};
