#include "app/scenes/physics/physics_screens.h"

#include "ads/ad_manager.h"
#include "core/event_manager.h"
#include "core/popup_common.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_manager.h"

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
  seams.showRewardedVideo = [](std::function<void(bool)> done) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->ShowRewardAd(done)) done(false);
  };
  seams.showInterstitial = [] {
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd(false);
  };
  seams.openPlayingScreen = [self] {
    if (self) self->Open(self->playing.get());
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
  seams.isGameReviewed = [] {
    auto* data = BrainPhysics_DataManager::Instance();
    return data && data->IsGameReviewed();
  };
}

void PhysicsScreens::Start() {
  EventManager::Instance()->AddListener<EventShowFinishLevelUI>(
      this, &PhysicsScreens::OnShowFinishLevelUI);
  EventManager::Instance()->AddListener<Event_OnClickButtonBack>(this, &PhysicsScreens::OnBack);
  for (GameObject* screen : {playing.get(), pause.get(), hint.get(), ending.get()}) Close(screen);
  Open(home.get());
}

void PhysicsScreens::OnDestroy() {
  EventManager::Instance()->RemoveListener<EventShowFinishLevelUI>(
      this, &PhysicsScreens::OnShowFinishLevelUI);
  EventManager::Instance()->RemoveListener<Event_OnClickButtonBack>(this, &PhysicsScreens::OnBack);
}

void PhysicsScreens::Open(GameObject* screen, bool exclusive) {
  if (!screen) return;
  if (exclusive) {
    for (GameObject* other : {home.get(), ending.get()}) {
      if (other != screen) Close(other);
    }
  }
  screen->SetActive(true);
}

void PhysicsScreens::Close(GameObject* screen) {
  if (screen) screen->SetActive(false);
}

void PhysicsScreens::Play() {
  BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
  if (!manager) return;
  int level = 0;
  if (auto* data = BrainPhysics_DataManager::Instance()) {
    const auto& items = data->GetGameData().levelItems;
    while (level + 1 < static_cast<int>(items.size()) && items[level].Stars() > 0) ++level;
  }
  if (manager->InitGame(level, true)) Open(playing.get());
}

void PhysicsScreens::GoHome() {
  for (GameObject* screen : {playing.get(), pause.get(), hint.get(), ending.get()}) Close(screen);
  Open(home.get());
}

void PhysicsScreens::OnShowFinishLevelUI(const EventShowFinishLevelUI& e) {
  Open(ending.get());
  if (GameObject* screen = ending.get()) {
    if (auto* menu = screen->GetComponent<MenuEnding>()) menu->Show(e);
  }
}

void PhysicsScreens::OnBack(const Event_OnClickButtonBack& e) {
  // the level selection comes with its own screen later; until then the game's home
  if (e.type == GoBackType::ToLevelSelection) GoHome();
}

}  // namespace physics_scene
