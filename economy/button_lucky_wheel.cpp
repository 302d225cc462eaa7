#include "economy/button_lucky_wheel.h"

#include "economy/menu_lucky_wheel.h"
#include "economy/wheel_art.h"
#include "economy/wheel_art_ahead.h"
#include "economy/wheel_dialog_ahead.h"
#include "platform/ui/button.h"

void ButtonLuckyWheel::Start() {
  if (Button* button = GetComponent<Button>()) button->AddOnClick([] { MenuLuckyWheel::Show(); });
}

// a screen hidden under another (the home under a level) frees what it had painted ahead
void ButtonLuckyWheel::OnEnable() {
  WheelArtAhead::Request(WheelArt::kSlotCount);
  WheelDialogAhead::Request();
}

void ButtonLuckyWheel::OnDisable() {
  WheelDialogAhead::Drop();
  WheelArtAhead::Drop();
}
