#include "core/dialog_ahead.h"

#include <map>
#include <memory>
#include <utility>

#include "core/menu_manager.h"
#include "core/view_aside.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/templates.h"
#include "platform/render/render_device.h"

namespace {

struct Ahead {
  std::type_index type = typeid(void);
  int wanted = 0;
  uint64_t task = 0;
  bool done = false;
  std::function<bool()> open;
  DialogAhead::Hooks hooks;
  ViewAside aside;
};

std::map<std::type_index, Ahead>& States() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static auto* states = new std::map<std::type_index, Ahead>;
  return *states;
}

Ahead* Find(std::type_index type) {
  auto& states = States();
  auto found = states.find(type);
  return found == states.end() ? nullptr : &found->second;
}

void Forget(Ahead& ahead) {
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  ahead.done = false;
  ahead.aside.Reset();
}

const DialogTemplate* TemplateOf(std::type_index type) {
  MenuManager* menus = MenuManager::Instance();
  if (!menus) return nullptr;
  for (const DialogTemplate& t : menus->dialogTemplates) {
    if (t.type == type && !t.templateName.empty()) return &t;
  }
  return nullptr;
}

bool Build(Ahead& ahead) {
  const DialogTemplate* found = TemplateOf(ahead.type);
  std::unique_ptr<GameObject> view = found ? Templates::Build(found->templateName) : nullptr;
  if (!view) return false;
  if (ahead.hooks.ready) ahead.hooks.ready(*view);
  std::vector<SpritePtr> pictures;
  if (ahead.hooks.pictures) pictures = ahead.hooks.pictures(*view);
  ahead.aside.Start(std::move(view), pictures, ahead.hooks.cardPicture);
  return true;
}

AheadWork::Result Step(Ahead& ahead) {
  using Result = AheadWork::Result;
  // (waiting, it holds up no task behind it: a worker may take any number of frames)
  if (ahead.hooks.waitWhile && ahead.hooks.waitWhile()) return Result::Waiting;
  if (!RenderDevice::renderer()) return Result::Waiting;  // nothing to make copies for yet
  // the dialog is up (opened before the work was done): it has made what it draws, and its
  // frames get no steps beside them
  if (ahead.open && ahead.open()) return Result::Worked;
  if (!ahead.aside.started()) {
    if (!Build(ahead)) {
      ahead.task = 0;
      return Result::Done;  // no such dialog here: nothing to prepare
    }
    return Result::Worked;
  }
  if (!ahead.aside.Step()) return Result::Worked;
  ahead.task = 0;
  ahead.done = true;
  return Result::Done;
}

}  // namespace

void DialogAhead::Request(std::type_index type, std::function<bool()> open, Hooks hooks) {
  Ahead& ahead = States().try_emplace(type).first->second;
  if (ahead.wanted++ > 0) return;
  ahead.type = type;
  ahead.open = std::move(open);
  ahead.hooks = std::move(hooks);
  ahead.task = AheadWork::Add(AheadWork::Step([type] {
    Ahead* found = Find(type);
    return found ? Step(*found) : AheadWork::Result::Done;
  }));
}

void DialogAhead::Drop(std::type_index type) {
  Ahead* ahead = Find(type);
  if (!ahead || ahead->wanted == 0 || --ahead->wanted > 0) return;
  Forget(*ahead);
}

bool DialogAhead::Done(std::type_index type) {
  const Ahead* ahead = Find(type);
  return ahead && ahead->done;
}

size_t DialogAhead::HeldCopies(std::type_index type) {
  const Ahead* ahead = Find(type);
  return ahead ? ahead->aside.heldCopies() : 0;
}

size_t DialogAhead::ReadyCardPictures(std::type_index type) {
  const Ahead* ahead = Find(type);
  return ahead ? ahead->aside.readyLayerPictures() : 0;
}
