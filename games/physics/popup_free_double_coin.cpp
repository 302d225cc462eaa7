/*
 * Paces and runs the level-start bonus offer. The controller counts starts and opens the popup
 * when one is due; the popup then pays through Pay, which credits the wallet and announces the
 * sum. With gold_bonus_point at 50, the popup shows +50, Cancel pays 50 and Accept pays 100 from
 * the video's callback.
 */
#include "games/physics/popup_free_double_coin.h"

#include "ads/ad_manager.h"
#include "economy/money_format.h"
#include "economy/offer_pacing.h"
#include "economy/reward_ads.h"
#include "games/physics/ad_manager.h"
#include "games/physics/custom_event_tracker.h"
#include "games/physics/money_manager.h"
#include "games/physics/popup_reward.h"
#include "games/physics/remote_settings.h"
#include "platform/engine/scene.h"

namespace GameBrainPhysics {

namespace {

void Pay(int amount) {
  BrainPhysics_MoneyManager::Instance()->AddMoney(amount);
  BrainPhysics_PopupReward::Show(nullptr, "+" + MoneyFormat::N0(amount), true);
}

}  // namespace

void BrainPhysics_PopupFreeDoubleCoinController::Show() {
  int interval = BrainPhysics_RemoteSettingsManager::GetSettings().interval_play_show_bonus_money;
  // The pacing check comes before the search for the popup, so a start goes through it even in a
  // scene that has no popup.
  if (!OfferPacing::Count(playedTimes, interval)) return;
  auto* popup = FindObjectOfType<BrainPhysics_PopupFreeDoubleCoin>();
  if (!popup) return;
  popup->Show();
  // Reached only when the popup has opened; a start without an offer leaves the native ad alone.
  if (AdManager* ads = AdManager::Instance()) ads->HideNative();
}

void BrainPhysics_PopupFreeDoubleCoin::Show() {
  textMoneyBonus =
      "+" + MoneyFormat::N0(BrainPhysics_RemoteSettingsManager::GetSettings().gold_bonus_point);
  BrainPhysics_AdManager::HideBanner();
  SetShown(true);
}

void BrainPhysics_PopupFreeDoubleCoin::Accept() {
  SetShown(false);
  BrainPhysics_AdManager::ShowRewardVideoAd([] {
    Pay(2 * BrainPhysics_RemoteSettingsManager::GetSettings().gold_bonus_point);
    BrainPhysics_CustomEventTracker::AddEventClickButtonBonusDoubleCoin();
  });
}

// Declining still earns the single bonus, paid at once and without a video.
void BrainPhysics_PopupFreeDoubleCoin::Cancel() {
  BrainPhysics_CustomEventTracker::AddEventCancelDoubleBonusCoin();
  Pay(BrainPhysics_RemoteSettingsManager::GetSettings().gold_bonus_point);
  SetShown(false);
}

}  // namespace GameBrainPhysics
