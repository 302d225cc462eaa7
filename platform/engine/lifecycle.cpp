/*
 * Runs the component callbacks and keeps the flags that pair them: awoken_ limits Awake to one
 * run, and enableCalled_ matches each OnDisable to an earlier OnEnable. Walks hold handles and
 * test them before use, because a callback may have ended what comes next.
 */
#include "platform/engine/lifecycle.h"

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace {

std::vector<Handle<Component>> ComponentsOf(const GameObject* object) {
  std::vector<Handle<Component>> snapshot;
  snapshot.reserve(object->components().size());
  for (auto& c : object->components()) snapshot.emplace_back(c.get());
  return snapshot;
}

std::vector<Handle<GameObject>> ChildrenOf(const GameObject* object) {
  std::vector<Handle<GameObject>> snapshot;
  snapshot.reserve(object->children().size());
  for (auto& c : object->children()) snapshot.emplace_back(c.get());
  return snapshot;
}

}  // namespace

void Lifecycle::AwakenComponent(Component* c) {
  if (!c->awoken_) {
    // Set before Awake, so a call that comes back here from inside it does not run it again.
    c->awoken_ = true;
    Engine& engine = Engine::Current();
    c->updateIndex_ = static_cast<int>(engine.updateList_.size());
    engine.updateList_.push_back(c);
    c->Awake();
  }
  // Awake may have destroyed, disabled or deactivated the component, so everything is tested
  // afresh.
  if (c->IsAlive() && c->enabled_ && c->gameObject_->activeInHierarchy()) EnableComponent(c);
}

void Lifecycle::EnableComponent(Component* c) {
  if (c->enableCalled_ || !c->awoken_) return;
  c->enableCalled_ = true;
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    Engine::Current().startQueue_.emplace_back(c);
  }
  c->OnEnable();
}

void Lifecycle::DisableComponent(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  c->OnDisable();
}

void Lifecycle::Awaken(GameObject* object) {
  for (auto& handle : ComponentsOf(object)) {
    if (!handle || !object->IsAlive() || !object->activeInHierarchy()) return;
    AwakenComponent(handle.get());
  }
  for (auto& child : ChildrenOf(object)) {
    if (!object->IsAlive() || !object->activeInHierarchy()) return;
    // A child that a callback moved to another parent is no longer this walk's concern.
    if (child && child->activeSelf() && child->parent() == object) Awaken(child.get());
  }
}

void Lifecycle::Disable(GameObject* object) {
  for (auto& handle : ComponentsOf(object)) {
    if (!handle) continue;
    // Done even for disabled components, which may have sequences running.
    Engine::Current().sequences().StopAllOf(handle.get());
    DisableComponent(handle.get());
  }
  for (auto& child : ChildrenOf(object)) {
    if (child && child->activeSelf() && child->parent() == object) Disable(child.get());
  }
}

void Lifecycle::DestroyComponent(Component* c) {
  if (!c->IsAlive() || c->gameObject_ == nullptr) return;
  Engine& engine = Engine::Current();
  engine.sequences().StopAllOf(c);
  DisableComponent(c);
  if (c->awoken_) c->OnDestroy();
  engine.sequences().StopAllOf(c);  // OnDestroy may have started one
  if (c->updateIndex_ >= 0) {
    // Leaves a hole instead of erasing, which would shift the entries that other components'
    // updateIndex_ point to.
    engine.updateList_[c->updateIndex_] = nullptr;
    engine.updateListHasHoles_ = true;
    c->updateIndex_ = -1;
  }
  c->EndLife();
}

void Lifecycle::DestroyTree(GameObject* object) {
  if (!object->IsAlive() || object->destroying_) return;
  // Set first: it stops nested calls for this object and makes IsLive false during the callbacks.
  object->destroying_ = true;
  auto children = ChildrenOf(object);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (*it) DestroyTree(it->get());
  }
  auto components = ComponentsOf(object);
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    if (*it) DestroyComponent(it->get());
  }
  object->EndLife();
}
