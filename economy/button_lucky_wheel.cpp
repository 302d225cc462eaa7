#include "economy/button_lucky_wheel.h"

#include "economy/menu_lucky_wheel.h"
#include "economy/wheel_art.h"
#include "economy/wheel_art_ahead.h"
#include "platform/ui/button.h"

void ButtonLuckyWheel::Start() {
  if (Button* button = GetComponent<Button>()) button->AddOnClick([] { MenuLuckyWheel::Show(); });
  WheelArtAhead::Request(WheelArt::kSlotCount);
  requested_ = true;
}

void ButtonLuckyWheel::OnDestroy() {
  if (requested_) WheelArtAhead::Drop();
  requested_ = false;
}
