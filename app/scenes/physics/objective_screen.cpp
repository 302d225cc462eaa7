// The objective screen: what a mission type asks, shown at its first level only.

#include "app/scenes/physics/physics_screens.h"
#include "games/physics/native_ad_owner.h"
#include "games/physics/player_pref_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

// Opens the screen the first time a mission type comes up. A type already marked as guided returns
// before anything changes, so the screen is not opened.
void MenuObjective::Show(MissionType type) {
  if (BrainPhysics_PlayerPrefManager::IsMissionGuided(type)) return;
  gameObject()->SetActive(true);
  if (textMission) textMission->SetText(MissionText(type));
  // The type is marked when the text is shown, not when OK is pressed, so leaving the screen in
  // another way does not bring it back.
  BrainPhysics_PlayerPrefManager::SetGuidedMission(type);
}

// Builds the card with an empty mission text, which Show fills for the type at hand.
GameObject* AddObjectiveScreen(Scene& scene, PhysicsScreens* screens) {
  GameObject* screen = scene.Add(UiStyle::NewCanvas("PhysicsObjective", kObjectiveOrder));
  UiStyle::AddDim(screen);
  auto* menu = screen->AddComponent<MenuObjective>();
  screen->AddComponent<BrainPhysics_NativeAdOwner>();
  GameObject* panel = UiStyle::AddPanel(screen, {940, 920});
  auto place = [](GameObject* o, Vec2 at) {
    o->GetComponent<RectTransform>()->anchoredPosition = at;
  };
  Label* title = UiStyle::AddLabel(panel, "Objective", UiStyle::kHeadingSize, UiPalette::text);
  place(title->gameObject(), {0, 390});
  menu->textMission = UiStyle::AddLabel(panel, "", UiStyle::kBodySize, UiPalette::text, {760, 150});
  // the middle band of the card stays free: the native ad lands there
  place(menu->textMission->gameObject(), {0, 260});
  Button* ok = UiStyle::AddButton(panel, "OK", {460, UiStyle::kButtonHeight}, UiPalette::success);
  place(ok->gameObject(), {0, -300});
  Handle<PhysicsScreens> flow(screens);
  Handle<GameObject> self(screen);
  // OK closes through the flow and not by hiding the object itself. Both handles are captured by
  // value because the locals here end with the function.
  ok->AddOnClick([flow, self] {
    if (flow) flow->Close(self.get());
  });
  return screen;
}

}  // namespace physics_scene
