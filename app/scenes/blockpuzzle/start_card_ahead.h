#pragma once
// On the pre-game shop: the "Go!" card that Play opens, built aside (ViewAside, a step a
// frame beside the shop's frames) so that the frame starting play finds its big text laid out
// and its font open at that size. Only caches are warmed: the card opened is built as ever,
// so its frames are the same whether the work got done or not. Let go once the frames after
// the shop are drawn.

#include "platform/engine/game_object.h"

class StartCardAhead : public Component {
 public:
  // Whether the card is prepared (tests).
  static bool Done();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
