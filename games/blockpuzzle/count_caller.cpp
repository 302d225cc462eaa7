/*
 * Counts calls and starts over when the gift opens; an interval of 3 opens it on the third, sixth
 * and ninth.
 */
#include "games/blockpuzzle/count_caller.h"

#include "games/blockpuzzle/popup_free_gift.h"
#include "games/blockpuzzle/settings.h"

namespace SGameBlockPuzzle {

void BlockPuzzle_CountCaller::ShowPopupFreeGift() {
  ++popupFreeGiftShowTimes;
  if (popupFreeGiftShowTimes >= Settings().interval_times_show_free_gift) {
    popupFreeGiftShowTimes = 0;
    BlockPuzzle_PopupFreeGift::Show();
  }
}

}  // namespace SGameBlockPuzzle
