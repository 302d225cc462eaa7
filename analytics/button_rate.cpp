/*
 * Ties a click on its own object's Button to RateController::OpenStorePage.
 */
#include "analytics/button_rate.h"

#include "analytics/rate_controller.h"
#include "platform/ui/button.h"

void ButtonRate::Start() {
  if (Button* button = GetComponent<Button>())
    button->AddOnClick([] { RateController::OpenStorePage(); });
}
