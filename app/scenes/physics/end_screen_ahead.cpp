#include "app/scenes/physics/end_screen_ahead.h"

#include <memory>
#include <vector>

#include "app/scenes/copies_at_once.h"
#include "app/scenes/physics/physics_screens.h"
#include "games/physics/game_features_manager.h"
#include "platform/engine/ahead_work.h"
#include "platform/render/render_device.h"
#include "platform/render/scaled_textures.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tree.h"

using GameBrainPhysics::BrainPhysics_GameFeaturesManager;

namespace physics_scene {

namespace {

// Graphics drawn in one step at most, when none of them makes anything.
constexpr size_t kGraphicsPerStep = 24;

struct Ahead {
  uint64_t task = 0;
  bool done = false;
  bool pictureMade = false;
  std::unique_ptr<GameObject> view;
  std::vector<UiNode> nodes;
  size_t nextNode = 0;
  std::unique_ptr<ScaledTextures::Held> copies;
};

Ahead& State() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static Ahead* ahead = new Ahead;
  return *ahead;
}

void Forget(Ahead& ahead) {
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead = {};  // (the view goes before the copies it drew: both only hold)
}

// The end screen as it opens on the picture: the rest is as it is built.
bool Build(Ahead& ahead, const SpritePtr& picture) {
  ahead.view = NewEndScreen();
  auto* menu = ahead.view ? ahead.view->GetComponent<MenuEnding>() : nullptr;
  Image* image = menu ? menu->screenShotImage.get() : nullptr;
  if (!image) return false;
  image->sprite = picture;
  ahead.nodes = UiTree::CollectFrom(ahead.view.get());
  ahead.copies = std::make_unique<ScaledTextures::Held>();
  return true;
}

bool Step() {
  Ahead& ahead = State();
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  auto* features = BrainPhysics_GameFeaturesManager::Instance();
  if (!features || features->screenShotImage.empty()) {
    ahead.task = 0;
    return true;  // no picture: the end screen shows none
  }
  if (!ahead.pictureMade) {
    (void)features->GetScreenShotLevel();  // kept by the features for the end screen
    ahead.pictureMade = true;
    return false;
  }
  if (!ahead.view) {
    if (!Build(ahead, features->GetScreenShotLevel())) {
      ahead.view.reset();
      ahead.task = 0;
      return true;
    }
    return false;
  }
  if (ahead.nextNode < ahead.nodes.size()) {
    CopiesAtOnce::Draw(ahead.nodes, ahead.nextNode, kGraphicsPerStep, true, *ahead.copies);
    return false;
  }
  ahead.nodes.clear();  // (their pointers go stale once the view changes)
  ahead.task = 0;
  ahead.done = true;
  return true;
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
  const Ahead& ahead = State();
  return ahead.copies ? ahead.copies->count() : 0;
}

}  // namespace physics_scene
