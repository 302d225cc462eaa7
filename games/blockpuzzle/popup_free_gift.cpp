/*
 * Draws a new random gift each time the popup opens and claims it when the rewarded video calls
 * back.
 */
#include "games/blockpuzzle/popup_free_gift.h"

#include "ads/ad_manager.h"
#include "analytics/custom_event_tracker.h"
#include "games/blockpuzzle/gift_defination_block_puzzle.h"

namespace SGameBlockPuzzle {

void BlockPuzzle_PopupFreeGift::Show() {
  Open();
  BlockPuzzle_PopupFreeGift* popup = Instance();
  if (popup && popup->defination) popup->defination->CreateRandomGift();
}

void BlockPuzzle_PopupFreeGift::OnClickClaim() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  Handle<BlockPuzzle_PopupFreeGift> self(this);
  ads->ShowRewardAd([self] {
    BlockPuzzle_PopupFreeGift* popup = self.get();
    // The gift is reached through the popup, so if that is gone when the callback runs, nothing is
    // claimed or tracked.
    if (!popup) return;
    if (popup->defination) popup->defination->ClaimGift();
    Close();
    CustomEventTracker::Instance()->TriggerEvent("claim_free_gift");
  });
}

}  // namespace SGameBlockPuzzle
