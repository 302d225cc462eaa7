// The pause screen: resume, restart or leave the level. The board keeps moving beneath it;
// only the level's clock, pen and detectors wait.

#include "app/scenes/physics/physics_screens.h"
#include "core/back_key.h"
#include "core/event_manager.h"
#include "economy/offer_pacing.h"
#include "games/physics/ad_manager.h"
#include "games/physics/game_manager.h"
#include "games/physics/native_ad_owner.h"
#include "games/physics/remote_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

// Builds the card and its three buttons from one table. Each button first runs the shared close
// step and then whatever its own row adds.
GameObject* AddPauseScreen(Scene& scene, PhysicsScreens* screens) {
  GameObject* screen = scene.Add(UiStyle::NewCanvas("PhysicsPause", kOverlayOrder));
  UiStyle::AddDim(screen);
  screen->AddComponent<BrainPhysics_NativeAdOwner>();
  GameObject* panel = UiStyle::AddPanel(screen, {940, 1160});
  Label* title = UiStyle::AddLabel(panel, "Paused", UiStyle::kHeadingSize, UiPalette::text);
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 470};
  AddSoundSwitch(panel, {360, 480}, 110);
  // the middle band of the card stays free: the native ad lands there
  Handle<PhysicsScreens> flow(screens);
  Handle<GameObject> self(screen);
  // What every way out has in common: the pause is lifted, the banner hidden and the screen
  // closed. A new button that skipped this would leave the level paused.
  auto close = [flow, self] {
    if (BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance()) {
      manager->SetActivePause(false);
    }
    BrainPhysics_AdManager::HideBanner();
    if (flow) flow->Close(self.get());
  };
  struct Row {
    const char* text;
    Color color;
    float y;
    // Runs after the close step. Null means there is nothing more to do, which is the case for
    // Resume alone.
    std::function<void()> after;
  };
  const Row rows[] = {
      {"Resume", UiPalette::success, 290, nullptr},
      {"Restart", UiPalette::accent, -290,
       [] {
         EventManager::Instance()->TriggerEvent(Event_OnClickButtonRetry{});
         BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
         int interval = BrainPhysics_RemoteSettingsManager::GetSettings().interval_restart_per_ad;
         // restartTimes is read after the retry event, so a change made by its listeners is
         // already counted when the pacing decides on a full ad.
         if (manager && OfferPacing::Count(manager->restartTimes, interval)) {
           BrainPhysics_AdManager::ShowFullAd();
         }
       }},
      {"Home", UiPalette::primary, -460,
       [] {
         EventManager::Instance()->TriggerEvent(
             Event_OnClickButtonBack(GoBackType::ToLevelSelection));
       }},
  };
  for (const Row& row : rows) {
    Button* button = UiStyle::AddButton(panel, row.text, {560, UiStyle::kButtonHeight}, row.color);
    button->GetComponent<RectTransform>()->anchoredPosition = {0, row.y};
    // The row without an extra action gets the back key. A second row with a null action would
    // claim the key too.
    if (!row.after) screen->AddComponent<BackKeyAction>()->button = button;  // back resumes
    // The action is copied into the handler because the rows table is local and gone once the
    // screen is built.
    button->AddOnClick([close, after = row.after] {
      // Closing comes first, so the retry and back events reach their listeners with the pause
      // already lifted.
      close();
      if (after) after();
    });
  }
  return screen;
}

}  // namespace physics_scene
