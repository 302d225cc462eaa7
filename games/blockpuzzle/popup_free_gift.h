#pragma once
// The free gift after game overs: a gift drawn by the definition, claimed for a video.

#include "core/dialog.h"

namespace SGameBlockPuzzle {

class GiftDefination_BlockPuzzle;

class BlockPuzzle_PopupFreeGift : public Dialog<BlockPuzzle_PopupFreeGift> {
 public:
  Handle<GiftDefination_BlockPuzzle> defination;

  static void Show();
  void OnClickClaim();
  void OnClickCancel() { Close(); }
};

}  // namespace SGameBlockPuzzle
