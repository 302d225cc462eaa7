#include "app/scenes/physics/end_screen_ahead.h"

#include <memory>
#include <vector>

#include "app/scenes/physics/physics_screens.h"
#include "core/view_aside.h"
#include "games/physics/game_features_manager.h"
#include "platform/engine/ahead_work.h"
#include "platform/render/render_device.h"
#include "platform/ui/image.h"

using GameBrainPhysics::BrainPhysics_GameFeaturesManager;

namespace physics_scene {

namespace {

struct Ahead {
  uint64_t task = 0;
  bool done = false;
  bool pictureMade = false;
  ViewAside screen;
};

Ahead& State() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static Ahead* ahead = new Ahead;
  return *ahead;
}

void Forget(Ahead& ahead) {
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  ahead.done = false;
  ahead.pictureMade = false;
  ahead.screen.Reset();
}

// The end screen as it opens on the picture: the rest is as it is built.
bool Build(Ahead& ahead, const SpritePtr& picture) {
  std::unique_ptr<GameObject> view = NewEndScreen();
  auto* menu = view ? view->GetComponent<MenuEnding>() : nullptr;
  Image* image = menu ? menu->screenShotImage.get() : nullptr;
  if (!image) return false;
  image->sprite = picture;
  ahead.screen.Start(std::move(view));
  return true;
}

AheadWork::Result Step() {
  using Result = AheadWork::Result;
  Ahead& ahead = State();
  if (!RenderDevice::renderer()) return Result::Waiting;  // nothing to make copies for yet
  auto* features = BrainPhysics_GameFeaturesManager::Instance();
  if (!features || features->screenShotImage.empty()) {
    ahead.task = 0;
    return Result::Done;  // no picture: the end screen shows none
  }
  if (!ahead.pictureMade) {
    (void)features->GetScreenShotLevel();  // kept by the features for the end screen
    ahead.pictureMade = true;
    return Result::Worked;
  }
  if (!ahead.screen.started()) {
    if (!Build(ahead, features->GetScreenShotLevel())) {
      ahead.task = 0;
      return Result::Done;
    }
    return Result::Worked;
  }
  if (!ahead.screen.Step()) return Result::Worked;
  ahead.task = 0;
  ahead.done = true;
  return Result::Done;
}

}  // namespace

void EndScreenAhead::Request() {
  Ahead& ahead = State();
  Forget(ahead);
  ahead.task = AheadWork::Add(Step);
}

void EndScreenAhead::Drop() {
  Forget(State());
}

bool EndScreenAhead::Done() {
  return State().done;
}

size_t EndScreenAhead::HeldCopies() {
  return State().screen.heldCopies();
}

}  // namespace physics_scene
