#pragma once
// Shows its icons one after another, 0.2 s of real time apart.

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

class AutoEnableSequence : public Component {
 public:
  std::vector<Handle<GameObject>> icons;

 protected:
  void Start() override;

 private:
  Sequence ShowIcons();
};
