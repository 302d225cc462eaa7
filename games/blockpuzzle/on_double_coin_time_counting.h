#pragma once
// One tick of the double-coin period, raised by the shared wallet's countdown.

#include "core/event_manager.h"

namespace SGameBlockPuzzle {

class OnDoubleCoinTimeCounting : public IEventParameterBase {
 public:
  int timeLeft = 0;  // seconds left after this tick
};

}  // namespace SGameBlockPuzzle
