#pragma once
// The unblock home screen: play (to the level list), the face shop, the lucky wheel, the free
// gift, and back to the hub.

#include <functional>

#include "core/dialog.h"
#include "platform/object.h"

class Button;

namespace Game_UnblockSlide {

class UnBlock_MenuHome : public SimpleMenu<UnBlock_MenuHome> {
 public:
  Handle<Button> buttonPlay;
  Handle<Button> buttonHub;

  // What the hub button does after the home screen closed (the scene that hosts the game
  // sets it); empty: only close.
  static inline std::function<void()> onLeaveGame;

  void OnBackPressed() override;

 protected:
  void Start() override;
};

}  // namespace Game_UnblockSlide
