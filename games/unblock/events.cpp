/*
 * Raises the shared start and end events inside constructors, so their listeners run before the
 * caller holds the finished record; the defaulted copies raise nothing again.
 */
#include "games/unblock/events.h"

#include "core/shared_events.h"
#include "games/unblock/game_manager.h"

namespace Game_UnblockSlide {

OnLevelInited::OnLevelInited() {
  EventManager::Instance()->TriggerEvent(OnGameStart{});
}

OnGameEnding::OnGameEnding() {
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) {
    currentLevelIndex = manager->CurrentLevelIndex();
    move = manager->MoveCount();
    hintCount = manager->HintCount();
  }
  EventManager::Instance()->TriggerEvent(OnGameEnd{});
}

}  // namespace Game_UnblockSlide
