/*
 * Holds the caller's unlock action until a rewarded video pays for it.
 */
#include "games/unblock/popup_unlock_level.h"

#include "economy/reward_ads.h"
#include "platform/ui/button.h"

namespace Game_UnblockSlide {

void UnBlock_PopupUnlockLevel::Show(std::function<void()> onAccept) {
  Open();
  // Stored after Open, which provides the instance, and it replaces the action of an earlier Show.
  if (UnBlock_PopupUnlockLevel* popup = Instance()) popup->onAcceptUnlock = std::move(onAccept);
}

void UnBlock_PopupUnlockLevel::Start() {
  if (Button* unlock = buttonUnlock.get()) {
    unlock->AddOnClick([this] {
      Handle<UnBlock_PopupUnlockLevel> self = this;
      // no video: the popup stays open and the level locked
      RewardAds::ShowRewardAd([self] {
        if (!self) return;
        // Moved out and cleared before the call, so one Show runs its action at most once.
        std::function<void()> accept = std::move(self->onAcceptUnlock);
        self->onAcceptUnlock = nullptr;
        if (accept) accept();
        Close();
      });
    });
  }
  if (Button* cancel = buttonCancel.get()) cancel->AddOnClick([] { Close(); });
}

}  // namespace Game_UnblockSlide
