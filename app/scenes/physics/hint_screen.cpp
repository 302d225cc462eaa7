// The hint screen: the hint strokes lie on the board beneath it; closing returns to play.

#include "app/scenes/physics/physics_screens.h"
#include "core/event_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

GameObject* AddHintScreen(Scene& scene) {
  GameObject* screen = scene.Add(UiStyle::NewCanvas("PhysicsHint", kOverlayOrder));
  Label* title = UiStyle::AddLabel(screen, "Hint", UiStyle::kHeadingSize, UiPalette::text);
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 860};
  Button* close = UiStyle::AddButton(screen, "Close", {420, 120}, UiPalette::primary);
  close->GetComponent<RectTransform>()->anchoredPosition = {0, -870};
  close->AddOnClick([] {
    EventManager::Instance()->TriggerEvent(Event_OnClickButtonBack(GoBackType::ToPlaying));
  });
  return screen;
}

}  // namespace physics_scene
