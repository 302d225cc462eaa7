#pragma once
// After each finished unblock level, once the end screen's stars have all landed: the
// one-time shop suggestion, else the paced free-coin offer (one offer per end screen).

#include "core/shared_events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

namespace Game_UnblockSlide {

class GameEventsHandler : public Component {
 public:
  static constexpr float kOfferDelay = 0.25f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameEnd(const ::OnGameEnd& e);
  void OnGameStart(const ::OnGameStart& e);
  Sequence OfferLater();
};

}  // namespace Game_UnblockSlide
