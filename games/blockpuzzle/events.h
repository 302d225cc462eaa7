#pragma once
// The block puzzle's events. Records without fields carry their meaning in their class.

#include <string>

#include "core/event_manager.h"
#include "games/blockpuzzle/shop_item_type.h"

namespace SGameBlockPuzzle {

// The line check after a drop found that some waiting piece still fits.
class OnCheckedGameOver : public IEventParameterBase {};
// A piece was accepted and all of its cells have landed.
class OnBlockDroped : public IEventParameterBase {};
// The board was emptied (new play, revive).
class OnBoardRefresh : public IEventParameterBase {};
// A helper item destroyed cells.
class OnActiveDestroyItem : public IEventParameterBase {};
// The board reported that no waiting piece fits.
class OnOutOfMove : public IEventParameterBase {};

// The running score changed by `amount` to `totalScore`.
class OnScoreChange : public IEventParameterBase {
 public:
  int amount = 0;
  int totalScore = 0;
};
// Play started (the play state was entered).
class OnGameStart : public IEventParameterBase {};
// The player restarted from the game screen or the pause menu.
class OnGameRestart : public IEventParameterBase {};
class OnMenuGameOverShow : public IEventParameterBase {};
class OnPause : public IEventParameterBase {};

// The owned count of an item changed by `amount` (the change, not the new count).
class OnShopItemChange : public IEventParameterBase {
 public:
  ShopItemType type = ShopItemType::None;
  int amount = 0;
};

// A skin was selected as the one in use.
class OnSelectBlockFace : public IEventParameterBase {
 public:
  std::string key;
};
// The player chose, bought or won a skin: every cell and list refreshes.
class OnChooseFace : public IEventParameterBase {};
class OnBuyFaceSuccess : public IEventParameterBase {};

}  // namespace SGameBlockPuzzle
