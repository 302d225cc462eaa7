#pragma once
// Paints every block as it is created with the face in use.

#include "games/unblock/events.h"
#include "platform/engine/game_object.h"

namespace Game_UnblockSlide {

class UnBlock_BlockFaceController : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnBlockCreated(const Game_UnblockSlide::OnBlockCreatedPost& e);
};

}  // namespace Game_UnblockSlide
