/*
 * Runs OnPressCallBack in each Update that finds the object's Button pressed and interactable;
 * without a Button or callback nothing happens.
 */
#include "games/physics/qor_button.h"

#include "platform/ui/button.h"

namespace GameBrainPhysics {

void BrainPhysics_Qor_Button::Update() {
  Button* button = gameObject()->GetComponent<Button>();
  if (button && button->isPressed() && button->IsInteractable() && OnPressCallBack) {
    OnPressCallBack();
  }
}

}  // namespace GameBrainPhysics
