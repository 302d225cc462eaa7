#include "core/dialog_ahead.h"

#include <map>
#include <memory>
#include <utility>

#include "core/menu_manager.h"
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
  std::type_index type = typeid(void);
  int wanted = 0;
  uint64_t task = 0;
  bool done = false;
  std::function<bool()> open;
  DialogAhead::Hooks hooks;
  // the dialog built aside: its labels keep the text they rendered
  std::unique_ptr<GameObject> view;
  std::vector<UiNode> nodes;
  size_t nextNode = 0;
  std::vector<SpritePtr> pictures;
  size_t nextPicture = 0;
  std::unique_ptr<ScaledTextures::Held> copies;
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
  ahead.nodes.clear();
  ahead.nextNode = 0;
  ahead.pictures.clear();
  ahead.nextPicture = 0;
  ahead.copies.reset();
  ahead.view.reset();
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
  if (found) ahead.view = Templates::Build(found->templateName);
  if (!ahead.view) return false;
  ahead.nodes = UiTree::CollectFrom(ahead.view.get());
  if (ahead.hooks.pictures) {
    for (SpritePtr& picture : ahead.hooks.pictures(*ahead.view)) {
      if (picture && picture->texture && !picture->texture->painted())
        ahead.pictures.push_back(picture);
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

bool Step(Ahead& ahead) {
  if (ahead.hooks.waitWhile && ahead.hooks.waitWhile()) return false;
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  // the dialog is up (opened before the work was done): it has made what it draws, and its
  // frames get no steps beside them
  if (ahead.open && ahead.open()) return false;
  if (!ahead.view) {
    if (!Build(ahead)) {
      ahead.task = 0;
      return true;  // no such dialog here: nothing to prepare
    }
    return false;
  }
  if (ahead.nextPicture < ahead.pictures.size()) {
    // a picture painted now, as its first drawing would
    ahead.pictures[ahead.nextPicture++]->texture->surface();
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

void DialogAhead::Request(std::type_index type, std::function<bool()> open, Hooks hooks) {
  Ahead& ahead = States().try_emplace(type).first->second;
  if (ahead.wanted++ > 0) return;
  ahead.type = type;
  ahead.open = std::move(open);
  ahead.hooks = std::move(hooks);
  ahead.task = AheadWork::Add([type] {
    Ahead* found = Find(type);
    return !found || Step(*found);
  });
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
  return ahead && ahead->copies ? ahead->copies->count() : 0;
}
