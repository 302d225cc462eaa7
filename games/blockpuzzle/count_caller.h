#pragma once
// Paces the free gift after game overs (in memory, from 0 each run).

#include "core/singleton.h"

namespace SGameBlockPuzzle {

class BlockPuzzle_CountCaller : public SingletonMono<BlockPuzzle_CountCaller> {
 public:
  int popupFreeGiftShowTimes = 0;

  // One game-over showing; every interval_times_show_free_gift-th opens the free gift.
  void ShowPopupFreeGift();
};

}  // namespace SGameBlockPuzzle
