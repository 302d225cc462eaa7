/*
 * Counts one finished level per call; with an interval of 3, the popup opens on calls 3, 6 and 9.
 */
#include "economy/popup_free_coin_controller.h"

#include "economy/economy_settings.h"
#include "economy/offer_pacing.h"
#include "economy/popup_free_coin.h"

void PopupFreeCoinController::Show() {
  if (OfferPacing::Count(playedTimes, EconomySettings::Game().TimesPlayToShowBonusMoney)) {
    PopupFreeCoin::Show();
  }
}
