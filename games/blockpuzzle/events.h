#pragma once
// The block puzzle's board and piece events (no fields: the record's class is the event).

#include "core/event_manager.h"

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

}  // namespace SGameBlockPuzzle
