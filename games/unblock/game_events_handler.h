#pragma once
// After each finished unblock level: the one-time shop suggestion, then the paced free-coin
// offer.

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
