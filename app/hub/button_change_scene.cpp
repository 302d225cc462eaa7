/*
 * On a click, turns the chosen scene into its name, asks the loading service for it and sends a
 * "switch_to_" event with that name.
 */
#include "app/hub/button_change_scene.h"

#include "analytics/custom_event_tracker.h"
#include "core/scene_loading_controller.h"
#include "platform/ui/button.h"

void ButtonChangeScene::Start() {
  if (Button* button = GetComponent<Button>()) {
    Handle<ButtonChangeScene> self = this;
    button->AddOnClick([self] {
      if (self) self->OnClick();
    });
  }
}

void ButtonChangeScene::OnClick() {
  std::string name = SceneName(scene);
  // A scene without a name is neither loaded nor reported.
  if (name.empty()) return;
  if (SceneLoadingController* loader = SceneLoadingController::Instance()) {
    loader->LoadScene(name, 0);
  }
  // Sent even when there is no loader.
  CustomEventTracker::Instance()->TriggerEvent("switch_to_" + name);
}
