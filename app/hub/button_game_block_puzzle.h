#pragma once
// On the block puzzle's entry: hidden when the remote settings switch that game off.

#include "platform/engine/game_object.h"

class ButtonGameBlockPuzzle : public Component {
 protected:
  void Start() override;
};
