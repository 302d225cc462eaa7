/*
 * Enabling requests the art first, since the dialog's preparation follows it; disabling drops both
 * in reverse order.
 */
#include "economy/wheel_offered.h"

#include "economy/wheel_art.h"
#include "economy/wheel_art_ahead.h"
#include "economy/wheel_dialog_ahead.h"

void WheelOffered::OnEnable() {
  WheelArtAhead::Request(WheelArt::kSlotCount);
  WheelDialogAhead::Request();
}

void WheelOffered::OnDisable() {
  WheelDialogAhead::Drop();
  WheelArtAhead::Drop();
}
