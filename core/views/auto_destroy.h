#pragma once
// Destroys its view after a delay, or at once when the view is disabled if asked.

#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

class AutoDestroy : public Component {
 public:
  float delay = 0;
  bool UseRealTime = false;
  bool DestroyWhenDisable = false;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  Sequence DestroyLater();
};
