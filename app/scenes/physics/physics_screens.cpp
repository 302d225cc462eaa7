/*
 * Links the physics game's manager to the screens of its scene. Awake fills the manager's seams
 * with callbacks, so the game can ask for a notice, an ad or a screen without knowing the classes
 * behind them; Start then hides the screens and shows home. From there Open and Close switch
 * screen objects on and off, and both accept null. Callbacks that touch the screens capture a
 * Handle to this component and test it first, because they are stored outside it and may be called
 * after it is gone.
 */
#include "app/scenes/physics/physics_screens.h"

#include "ads/ad_manager.h"
#include "analytics/rate_controller.h"
#include "core/event_manager.h"
#include "core/popup_common.h"
#include "economy/gift_generator_manager.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_go_to_shop.h"
#include "economy/popup_splash_ads.h"
#include "games/physics/ad_manager.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/game_manager.h"
#include "games/physics/money_manager.h"
#include "platform/engine/log.h"

using namespace GameBrainPhysics;

namespace physics_scene {

void PhysicsScreens::Awake() {
  BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
  if (!manager) return;
  Handle<PhysicsScreens> self(this);
  BrainPhysics_GameSeams& seams = manager->seams;
  seams.showPopup = [](const std::string& title, const std::string& message,
                       std::function<void()> onConfirm, std::function<void()> onCancel) {
    // a notice is answered either way: closing it counts as the cancel
    PopupCommon::Show(title + "\n" + message, std::move(onConfirm), std::move(onCancel));
  };
  // done is passed on by name and not moved, because it is still needed here: without an ad
  // manager, or when ShowRewardAd returns false, the caller is answered with done(false).
  seams.showRewardedVideo = [](std::function<void(bool)> done) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->ShowRewardAd(done)) done(false);
  };
  seams.showInterstitial = [] {
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd(false);
  };
  seams.openPlayingScreen = [self] {
    if (!self || !self->playing) return;
    // opening it again while it shows is no new opening
    if (!self->playing->activeSelf()) {
      // Open closes home, the end screen and the level selection by default. The banner and the
      // event follow only when the screen goes from hidden to shown, so repeated calls do not
      // announce it twice.
      self->Open(self->playing.get());
      BrainPhysics_AdManager::HideBanner();
      EventManager::Instance()->TriggerEvent(Event_EnablePlayingScreen{});
    }
  };
  seams.closePlayingScreen = [self] {
    if (self) self->Close(self->playing.get());
  };
  seams.openHintScreen = [self] {
    if (self) self->Open(self->hint.get());
  };
  seams.closeHintScreen = [self] {
    if (self) self->Close(self->hint.get());
  };
  seams.openObjective = [self](MissionType type) {
    if (!self || !self->objective) return;
    if (auto* menu = self->objective->GetComponent<MenuObjective>()) menu->Show(type);
  };
  seams.openRatingPopup = [] {
    PopupCommon::Show(
        "Enjoying the game?\nRate it in the store!",
        [] {
          // The reviewed state is saved as soon as the player agrees to open the store; nothing
          // here waits for an actual rating. The null cancel saves nothing.
          RateController::OpenStorePage();
          if (auto* data = BrainPhysics_DataManager::Instance()) data->SaveReviewGameState();
        },
        nullptr);
  };
  seams.isGameReviewed = [] {
    auto* data = BrainPhysics_DataManager::Instance();
    return data && data->IsGameReviewed();
  };
  // These two slots are static and not part of the manager's seams, so OnDestroy has to empty them
  // itself.
  PopupGoToShop::openShop = [self] {
    if (self) self->OpenShop();
  };
  openLuckyWheel = [] { MenuLuckyWheel::Show(); };
}

void PhysicsScreens::Start() {
  EventManager::Instance()->AddListener<EventShowFinishLevelUI>(
      this, &PhysicsScreens::OnShowFinishLevelUI);
  // the wallet's listener goes with each scene, so it listens again with this one
  BrainPhysics_MoneyManager::Instance()->ListenToLevels();
  // Home is left out because ShowHome opens it below. Shop and objective are closed only here,
  // since ShowHome's own list does not include them. A handle that was not filled gives null,
  // which Close skips.
  for (GameObject* screen : {playing.get(), pause.get(), hint.get(), ending.get(), selection.get(),
                             shop.get(), objective.get()}) {
    Close(screen);
  }
  ShowHome();
}

void PhysicsScreens::OnDestroy() {
  EventManager::Instance()->RemoveListener<EventShowFinishLevelUI>(
      this, &PhysicsScreens::OnShowFinishLevelUI);
  if (PopupGoToShop::openShop) PopupGoToShop::openShop = nullptr;
  openLuckyWheel = nullptr;
}

// With exclusive set, only home, ending and selection give way. Opening the end screen, for
// example, hides the other two but leaves the playing screen active under it.
void PhysicsScreens::Open(GameObject* screen, bool exclusive) {
  if (!screen) return;
  if (exclusive) {
    for (GameObject* other : {home.get(), ending.get(), selection.get()}) {
      // The requested screen is skipped so that reopening it does not switch it off and on again;
      // for the end screen that would run OnDisable and drop its held copies.
      if (other != screen) Close(other);
    }
  }
  screen->SetActive(true);
}

void PhysicsScreens::Close(GameObject* screen) {
  if (screen) screen->SetActive(false);
}

void PhysicsScreens::Play() {
  if (auto* levels = BrainPhysics_GameLevelManager::Instance()) levels->OpenFromHome();
}

void PhysicsScreens::ShowHome() {
  for (GameObject* screen :
       {playing.get(), pause.get(), hint.get(), ending.get(), selection.get()}) {
    Close(screen);
  }
  Open(home.get());
  // The flag is static, so it outlasts the scene: returning to this scene later in the same run
  // shows home without another gift.
  if (IsShowedSplash) return;
  IsShowedSplash = true;
  GiftGeneratorManager* gifts = GiftGeneratorManager::Instance();
  // The splash popup is the fallback: it shows when there is no gift manager or when
  // HandleRewardData reports false.
  if (!gifts || !gifts->HandleRewardData()) PopupSplashAds::Show();
}

void PhysicsScreens::GoHome() {
  ShowHome();
}

void PhysicsScreens::OpenShop() {
  if (!shop) return;
  BrainPhysics_AdManager::HideBanner();
  // Not exclusive, so the screen that asked for the shop stays active beneath it and is there
  // again when the shop closes.
  Open(shop.get(), false);
}

void PhysicsScreens::OnShowFinishLevelUI(const EventShowFinishLevelUI& e) {
  // The screen is activated before its menu is filled, so MenuEnding::Show runs on an active
  // object.
  Open(ending.get());
  if (GameObject* screen = ending.get()) {
    if (auto* menu = screen->GetComponent<MenuEnding>()) menu->Show(e);
  }
}

}  // namespace physics_scene
