#include "games/unblock/game_events_handler.h"

#include "core/event_manager.h"
#include "economy/popup_free_coin_controller.h"
#include "economy/popup_guide_shop.h"

namespace Game_UnblockSlide {

void GameEventsHandler::Awake() {
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &GameEventsHandler::OnGameEnd);
  bus->AddListener(this, &GameEventsHandler::OnGameStart);
}

void GameEventsHandler::OnDestroy() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &GameEventsHandler::OnGameEnd);
    bus->RemoveListener(this, &GameEventsHandler::OnGameStart);
  }
}

void GameEventsHandler::OnGameEnd(const ::OnGameEnd&) {
  StartSequence(OfferLater());
}

void GameEventsHandler::OnGameStart(const ::OnGameStart&) {}

Sequence GameEventsHandler::OfferLater() {
  co_await WaitForSeconds(kOfferDelay);
  PopupGuideShop::Show();
  PopupFreeCoinController::Show();
}

}  // namespace Game_UnblockSlide
