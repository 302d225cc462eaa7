#pragma once
// The physics game's record of a coin balance change; the shared wallet raises it after
// the global OnMoneyChange.

#include "core/event_manager.h"

namespace GameBrainPhysics {

class BrainPhysics_OnMoneyChange : public IEventParameterBase {
 public:
  int changeAmount = 0;  // the requested change, with its sign
};

}  // namespace GameBrainPhysics
