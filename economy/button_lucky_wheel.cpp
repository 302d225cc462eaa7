/*
 * Hooks the wheel's opening to the Button on this same object; without one, no click is hooked up.
 */
#include "economy/button_lucky_wheel.h"

#include "economy/menu_lucky_wheel.h"
#include "platform/ui/button.h"

void ButtonLuckyWheel::Start() {
  if (Button* button = GetComponent<Button>()) button->AddOnClick([] { MenuLuckyWheel::Show(); });
}
