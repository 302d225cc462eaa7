/*
 * Holds back the offers that follow a finished level. Awake subscribes to the event bus; a
 * game-end event starts a sequence that pauses for kOfferDelay, waits while the end screen's stars
 * are revealing, then calls the shop guide and, unless a shop offer is up, the free-coin popup.
 */
#include "games/unblock/game_events_handler.h"

#include "core/event_manager.h"
#include "core/views/star_effect.h"
#include "economy/popup_free_coin_controller.h"
#include "economy/popup_go_to_shop.h"
#include "economy/popup_guide_shop.h"
#include "games/unblock/menu_end_game.h"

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

namespace {

StarEffect* EndScreenStars() {
  UnBlock_MenuEndGame* screen = UnBlock_MenuEndGame::Instance();
  return screen && !screen->IsClosing() ? screen->starEffect.get() : nullptr;
}

}  // namespace

Sequence GameEventsHandler::OfferLater() {
  co_await WaitForSeconds(kOfferDelay);
  // the stars are the player's moment: no offer covers them
  co_await WaitWhile([] {
    // The screen is looked up afresh at each check, so one that is closing or already gone yields
    // null and ends the wait.
    StarEffect* stars = EndScreenStars();
    return stars && stars->IsRevealing();
  });
  PopupGuideShop::Show();
  PopupGoToShop* shop = PopupGoToShop::Instance();
  if (shop && !shop->IsClosing()) co_return;  // one offer per end screen
  PopupFreeCoinController::Show();
}

}  // namespace Game_UnblockSlide
