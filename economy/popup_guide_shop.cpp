/*
 * Counts finished levels until the suggestion is due, then sets the guided flag before opening it,
 * so later calls end at the first test.
 */
#include "economy/popup_guide_shop.h"

#include "core/player_pref_manager.h"
#include "economy/economy_settings.h"
#include "economy/offer_pacing.h"
#include "economy/popup_go_to_shop.h"

void PopupGuideShop::Show() {
  PlayerPrefManager* prefs = PlayerPrefManager::Instance();
  if (prefs->IsShopGuided()) return;
  if (!OfferPacing::Count(playedTimes, EconomySettings::Game().TimesPlayToShowGuideShop)) return;
  prefs->SetShopGuidedStatus(true);
  PopupGoToShop::Show();
}
