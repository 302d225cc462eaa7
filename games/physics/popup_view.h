#pragma once
// What a popup of the physics game shows, kept apart from its layout: the layout sets
// `onChanged` and redraws from the derived popup's fields whenever they change.

#include <functional>

#include "platform/engine/game_object.h"

namespace GameBrainPhysics {

class BrainPhysics_PopupView : public Component {
 public:
  bool shown = false;
  std::function<void()> onChanged;

  void SetShown(bool show) {
    shown = show;
    Changed();
  }
  void Changed() const {
    if (onChanged) onChanged();
  }
};

}  // namespace GameBrainPhysics
