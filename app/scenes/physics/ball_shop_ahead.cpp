#include "app/scenes/physics/ball_shop_ahead.h"

#include <memory>
#include <vector>

#include "app/scenes/physics/ball_shop_screen.h"
#include "core/view_aside.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/time.h"
#include "platform/render/render_device.h"

namespace physics_scene {

namespace {

// Frames the offering screen shows before the work starts: its first ones are long enough.
constexpr int kFramesFirst = 3;

struct Ahead {
  int wanted = 0;
  int startFrame = 0;
  uint64_t task = 0;
  bool done = false;
  ViewAside shop;  // with every entry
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
  ahead.shop.Reset();
}

bool Build(Ahead& ahead) {
  std::unique_ptr<GameObject> view = NewBallShopScreen(nullptr);
  auto* menu = view ? view->GetComponent<MenuShopBalls>() : nullptr;
  if (!menu) return false;
  menu->AddEntries();
  if (menu->ballItems.empty()) return false;  // no balls here: nothing to prepare
  menu->RefreshEntries();                     // the buttons and marks the shop would open on
  ahead.shop.Start(std::move(view));
  return true;
}

bool Step() {
  Ahead& ahead = State();
  if (Time::frameCount() < ahead.startFrame) return false;
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  // the shop is up (opened before the work was done): it has made what it draws
  if (MenuShopBalls::AnyOpen()) return false;
  if (!ahead.shop.started()) {
    if (!Build(ahead)) {
      ahead.task = 0;
      return true;
    }
    return false;
  }
  if (!ahead.shop.Step()) return false;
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
  return State().shop.heldCopies();
}

}  // namespace physics_scene
