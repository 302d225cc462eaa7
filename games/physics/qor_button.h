#pragma once
// A button that acts in every frame while it is held down (the page buttons).

#include <functional>

#include "platform/engine/game_object.h"

namespace GameBrainPhysics {

class BrainPhysics_Qor_Button : public Component {
 public:
  std::function<void()> OnPressCallBack;

 protected:
  void Update() override;
};

}  // namespace GameBrainPhysics
