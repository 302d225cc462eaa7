#pragma once
// The physics game's reward announcement: the shared reward popup with a native ad beside it.

#include <functional>
#include <string>

#include "platform/render/sprite.h"

namespace GameBrainPhysics {

class BrainPhysics_PopupReward {
 public:
  // `onHide` runs when the player closes it.
  static void Show(SpritePtr sprite, const std::string& text, bool IsCoin,
                   std::function<void()> onHide = nullptr);
  // Stands in for the popup (tests): called instead of opening it.
  static inline std::function<void(SpritePtr, const std::string&, bool)> observer;
};

}  // namespace GameBrainPhysics
