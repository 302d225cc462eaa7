#include "app/scenes/physics/ball_shop_ahead.h"

#include <memory>
#include <vector>

#include "app/scenes/copies_at_once.h"
#include "app/scenes/physics/ball_shop_screen.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/time.h"
#include "platform/render/render_device.h"
#include "platform/render/scaled_textures.h"
#include "platform/ui/ui_tree.h"

namespace physics_scene {

namespace {

// Graphics drawn in one step at most, when none of them makes anything.
constexpr size_t kGraphicsPerStep = 24;

// Frames the offering screen shows before the work starts: its first ones are long enough.
constexpr int kFramesFirst = 3;

struct Ahead {
  int wanted = 0;
  int startFrame = 0;
  uint64_t task = 0;
  bool done = false;
  // the shop built aside: its labels keep the text they laid out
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
  ahead.task = 0;
  ahead.done = false;
  ahead.nodes.clear();
  ahead.nextNode = 0;
  ahead.copies.reset();
  ahead.view.reset();
}

bool Build(Ahead& ahead) {
  ahead.view = NewBallShopScreen(nullptr);
  auto* menu = ahead.view ? ahead.view->GetComponent<MenuShopBalls>() : nullptr;
  if (!menu) return false;
  menu->AddEntries();
  if (menu->ballItems.empty()) return false;  // no balls here: nothing to prepare
  menu->RefreshEntries();  // the buttons and marks the shop would open on
  ahead.nodes = UiTree::CollectFrom(ahead.view.get());
  ahead.copies = std::make_unique<ScaledTextures::Held>();
  return true;
}

bool Step() {
  Ahead& ahead = State();
  if (Time::frameCount() < ahead.startFrame) return false;
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  // the shop is up (opened before the work was done): it has made what it draws
  if (MenuShopBalls::AnyOpen()) return false;
  if (!ahead.view) {
    if (!Build(ahead)) {
      ahead.view.reset();
      ahead.copies.reset();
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

void BallShopAhead::Request() {
  Ahead& ahead = State();
  if (ahead.wanted++ > 0) return;
  ahead.startFrame = Time::frameCount() + kFramesFirst;
  ahead.task = AheadWork::Add(Step);
}

void BallShopAhead::Drop() {
  Ahead& ahead = State();
  if (ahead.wanted == 0 || --ahead.wanted > 0) return;
  Forget(ahead);
}

bool BallShopAhead::Wanted() {
  return State().wanted > 0;
}

bool BallShopAhead::Done() {
  return State().done;
}

size_t BallShopAhead::HeldCopies() {
  const Ahead& ahead = State();
  return ahead.copies ? ahead.copies->count() : 0;
}

}  // namespace physics_scene
