#include "economy/wheel_dialog_ahead.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/menu_manager.h"
#include "economy/lucky_wheel_item.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/wheel_art_ahead.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/templates.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tree.h"

namespace {

// Graphics drawn in one step at most, when none of them makes anything.
constexpr size_t kGraphicsPerStep = 24;

struct Ahead {
  int wanted = 0;
  uint64_t task = 0;
  bool done = false;
  // the dialog built aside: its labels keep the text they rendered
  std::unique_ptr<GameObject> view;
  std::vector<UiNode> nodes;
  size_t nextNode = 0;
  std::vector<SpritePtr> icons;
  size_t nextIcon = 0;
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
  ahead.icons.clear();
  ahead.nextIcon = 0;
  ahead.copies.reset();
  ahead.view.reset();
}

bool Build(Ahead& ahead) {
  MenuManager* menus = MenuManager::Instance();
  const DialogTemplate* found = menus ? menus->GetDialogTemplate<MenuLuckyWheel>() : nullptr;
  if (found) ahead.view = Templates::Build(found->templateName);
  if (!ahead.view) return false;
  ahead.nodes = UiTree::CollectFrom(ahead.view.get());
  for (LuckyWheelItem* item : ahead.view->GetComponentsInChildren<LuckyWheelItem>(true)) {
    for (SpritePtr& icon : item->IconsItMayShow()) {
      if (icon && icon->texture && !icon->texture->painted()) ahead.icons.push_back(icon);
    }
  }
  ahead.copies = std::make_unique<ScaledTextures::Held>();
  return true;
}

// Draws graphics into a list that is dropped, until one of them made a copy.
void DrawSome(Ahead& ahead) {
  DrawList scratch;
  Painter painter(scratch);
  const size_t before = ahead.copies->count();
  const float canvasScale = Canvas::ScaleFactor();
  ahead.copies->Collect([&] {
    for (size_t drawn = 0; ahead.nextNode < ahead.nodes.size() && drawn < kGraphicsPerStep;
         ++drawn) {
      const UiNode& node = ahead.nodes[ahead.nextNode++];
      node.graphic->Draw({painter, node.toPixels, node.rect, node.alpha, canvasScale});
      if (ahead.copies->count() != before) break;
    }
  });
}

bool Step() {
  Ahead& ahead = State();
  // the wheel's own pictures come first: built before they are, the dialog would paint them
  if (WheelArtAhead::Painting()) return false;
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  // the dialog is up (opened before the work was done): it has made what it draws, and its
  // frames get no steps beside them
  if (MenuLuckyWheel* open = MenuLuckyWheel::Instance();
      open && open->gameObject()->activeInHierarchy())
    return false;
  if (!ahead.view) {
    if (!Build(ahead)) {
      ahead.task = 0;
      return true;  // no wheel here: nothing to prepare
    }
    return false;
  }
  if (ahead.nextIcon < ahead.icons.size()) {
    // a prize picture painted now, as its first drawing would
    ahead.icons[ahead.nextIcon++]->texture->surface();
    return false;
  }
  if (ahead.nextNode < ahead.nodes.size()) {
    DrawSome(ahead);
    return false;
  }
  ahead.nodes.clear();  // (their pointers go stale once the view changes)
  ahead.task = 0;
  ahead.done = true;
  return true;
}

}  // namespace

void WheelDialogAhead::Request() {
  Ahead& ahead = State();
  if (ahead.wanted++ > 0) return;
  ahead.task = AheadWork::Add(Step);
}

void WheelDialogAhead::Drop() {
  Ahead& ahead = State();
  if (ahead.wanted == 0 || --ahead.wanted > 0) return;
  Forget(ahead);
}

bool WheelDialogAhead::Done() {
  return State().done;
}

size_t WheelDialogAhead::HeldCopies() {
  const Ahead& ahead = State();
  return ahead.copies ? ahead.copies->count() : 0;
}
