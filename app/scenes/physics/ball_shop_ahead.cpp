#include "app/scenes/physics/ball_shop_ahead.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/scenes/physics/ball_shop_screen.h"
#include "app/scenes/physics/physics_icons.h"
#include "core/view_aside.h"
#include "economy/wheel_art.h"
#include "economy/wheel_art_ahead.h"
#include "economy/wheel_dialog_ahead.h"
#include "games/physics/ball_manager.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/time.h"
#include "platform/render/paint_ahead.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace physics_scene {

namespace {

// Frames the offering screen shows before the work starts: its first ones are long enough.
constexpr int kFramesFirst = 3;

struct Ahead {
  int wanted = 0;
  int startFrame = 0;
  uint64_t task = 0;
  bool done = false;
  ViewAside shop;                // with every entry
  std::vector<SpritePtr> skins;  // the pictures its entries show, painted first
  bool spinRows = false;         // some entry opens the lucky wheel
  bool wheelOffered = false;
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
  ahead.skins.clear();
  ahead.spinRows = false;
  if (ahead.wheelOffered) {
    WheelDialogAhead::Drop();
    WheelArtAhead::Drop();
    ahead.wheelOffered = false;
  }
}

// Once the shop is made: the wheel its Spin rows open, as they will ask when it opens, so the
// wheel's painter does not share the frames that open the shop.
void OfferWheel(Ahead& ahead) {
  if (!ahead.spinRows || ahead.wheelOffered) return;
  ahead.wheelOffered = true;
  WheelArtAhead::Request(WheelArt::kSlotCount);
  WheelDialogAhead::Request();
}

bool Build(Ahead& ahead) {
  std::unique_ptr<GameObject> view = NewBallShopScreen(nullptr);
  auto* menu = view ? view->GetComponent<MenuShopBalls>() : nullptr;
  auto* balls = GameBrainPhysics::BrainPhysics_BallManager::Instance();
  if (!menu || !balls) return false;
  menu->AddEntries();
  if (menu->ballItems.empty()) return false;  // no balls here: nothing to prepare
  menu->RefreshEntries();                     // the buttons and marks the shop would open on
  ahead.spinRows = menu->OffersWheel();
  for (const auto& [key, ball] : balls->ballSprites) ahead.skins.push_back(ball.sprite);
  ahead.skins.push_back(Sprites::Get(kLockSprite));
  ahead.shop.Start(std::move(view));
  return true;
}

// The pictures the entries show, before the entries are drawn: those the worker painted are
// taken all in one step (a copy of their pixels each); one it was not asked for is painted
// here, one a step; one it is painting is waited for, as a step painting it here would take
// as long as a frame. Nothing once every one is painted.
std::optional<AheadWork::Result> SkinsStep(const std::vector<SpritePtr>& skins) {
  using Result = AheadWork::Result;
  bool took = false, left = false;
  for (const SpritePtr& skin : skins) {
    if (!skin || !skin->texture || skin->texture->painted()) continue;
    if (PaintAhead::Ready(skin->name)) {
      skin->texture->surface();
      took = true;
    } else if (PaintAhead::Pending(skin->name) || took) {
      left = true;
    } else {
      skin->texture->surface();
      return Result::Worked;
    }
  }
  if (took) return Result::Worked;
  if (left) return Result::Waiting;
  return std::nullopt;
}

AheadWork::Result Step() {
  using Result = AheadWork::Result;
  Ahead& ahead = State();
  if (Time::frameCount() < ahead.startFrame) return Result::Waiting;
  if (!RenderDevice::renderer()) return Result::Waiting;  // nothing to make copies for yet
  // the shop is up (opened before the work was done): it has made what it draws
  if (MenuShopBalls::AnyOpen()) return Result::Waiting;
  if (!ahead.shop.started()) {
    if (!Build(ahead)) {
      ahead.task = 0;
      return Result::Done;
    }
    return Result::Worked;
  }
  if (std::optional<Result> skins = SkinsStep(ahead.skins)) return *skins;
  if (!ahead.shop.Step()) return Result::Worked;
  ahead.task = 0;
  ahead.done = true;
  OfferWheel(ahead);
  return Result::Done;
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
