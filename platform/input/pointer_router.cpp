/*
 * Finds what lies under the pointer and delivers one press from start to finish. Press picks the
 * handlers and keeps them in the shared PressState; Move and Release then talk to those same
 * components wherever the pointer goes, and do nothing without a press. Handlers are held as
 * handles and checked again before each call, because a callback may disable or destroy them.
 */
#include "platform/input/pointer_router.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/input/pointer_events.h"
#include "platform/render/camera.h"
#include "platform/engine/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tree.h"
#include "platform/input/world_pointer_targets.h"

namespace {

struct Hit {
  GameObject* object = nullptr;
  bool interactable = true;
};

struct PressState {
  bool pressed = false;
  Handle<Component> down, drag, up, click;
  Vec2 pressPosition, lastPosition;
  bool dragging = false;
  bool clickCancelled = false;
};

PressState& State() {
  static PressState state;
  return state;
}

// Collected UI nodes are walked from last to first, so the last one that is hit wins. A UI hit
// ends the search even if it is not interactable, which keeps presses from reaching the world
// behind it.
Hit Raycast(Vec2 screen) {
  Vec2 pixel{screen.x, Screen::height() - screen.y};
  std::vector<UiNode> nodes = UiTree::Collect();
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (!UiTree::Hits(*it, pixel)) continue;
    return {it->graphic->gameObject(), it->interactable};
  }
  if (Camera* camera = Camera::main()) {
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    if (GameObject* object = WorldPointerTargets::FrontMost(world.xy())) return {object, true};
  }
  return {};
}

// The component implementing I on `object` or its nearest ancestor.
template <class I>
Component* FindHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      if (!c->IsAlive() || !c->enabled()) continue;
      if (dynamic_cast<I*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

// Gives null when the component has gone or been disabled since the press, so the callback is
// skipped.
template <class I>
I* Live(const Handle<Component>& handle) {
  Component* c = handle.get();
  if (!c || !c->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<I*>(c);
}

// Takes the press position and dragging flag from State(), so callers update those first.
PointerEventData MakeData(Vec2 screen, Vec2 delta) {
  PointerEventData data;
  data.position = screen;
  data.delta = delta;
  data.pressPosition = State().pressPosition;
  data.dragging = State().dragging;
  if (Camera* camera = Camera::main()) {
    data.worldPosition = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
  }
  return data;
}

}  // namespace

// Scales with the view height: 10 pixels at 960, 20 at 1920.
float PointerRouter::DragThreshold() {
  return 10.0f * Screen::height() / 960.0f;
}

GameObject* PointerRouter::HitTest(Vec2 screen) {
  return Raycast(screen).object;
}

void PointerRouter::Reset() {
  State() = PressState();
}

void PointerRouter::Press(Vec2 screen) {
  PressState& s = State();
  s = PressState();
  s.pressed = true;
  s.pressPosition = s.lastPosition = screen;
  Hit hit = Raycast(screen);
  if (!hit.object || !hit.interactable) return;  // a non-interactable group swallows it
  // All four handlers are looked up before OnPointerDown runs, since that callback may change the
  // hierarchy.
  s.down = FindHandler<IPointerDownHandler>(hit.object);
  s.drag = FindHandler<IDragHandler>(hit.object);
  s.up = FindHandler<IPointerUpHandler>(hit.object);
  s.click = FindHandler<IPointerClickHandler>(hit.object);
  if (auto* h = Live<IPointerDownHandler>(s.down)) h->OnPointerDown(MakeData(screen, {}));
}

void PointerRouter::Move(Vec2 screen) {
  PressState& s = State();
  if (!s.pressed) return;
  Vec2 delta = screen - s.lastPosition;
  s.lastPosition = screen;
  if (delta.x == 0 && delta.y == 0) return;
  if (!s.dragging && (screen - s.pressPosition).Length() >= DragThreshold()) {
    s.dragging = true;
    // someone else dragging (a list under a button) means the press is no click
    if (s.drag && s.drag.get() != s.click.get()) s.clickCancelled = true;
  }
  if (auto* h = Live<IDragHandler>(s.drag)) h->OnDrag(MakeData(screen, delta));
}

void PointerRouter::Release(Vec2 screen) {
  PressState& s = State();
  if (!s.pressed) return;
  // Counts the last stretch of movement first, so a release far from the press can still start a
  // drag and cancel the click.
  Move(screen);
  PointerEventData data = MakeData(screen, {});
  // Copied because OnPointerUp may start a new press or call Reset, which overwrites the shared
  // state.
  Handle<Component> up = s.up, click = s.click;
  bool clickCancelled = s.clickCancelled;
  s.pressed = false;
  if (auto* h = Live<IPointerUpHandler>(up)) h->OnPointerUp(data);
  if (clickCancelled || !click) return;
  Hit hit = Raycast(screen);
  if (!hit.object || !hit.interactable) return;
  // Compares handlers, not hit objects: pressing one child of a button and releasing over another
  // still clicks the button.
  if (FindHandler<IPointerClickHandler>(hit.object) != click.get()) return;
  if (auto* h = Live<IPointerClickHandler>(click)) h->OnPointerClick(data);
}
