/*
 * Keeps the object tree and moves objects in and out of life. Each object is owned through a
 * unique_ptr in its parent's children_ or its scene's roots_, and world transform values are
 * worked out on demand by walking up the parents. Calls that change activity or place compare the
 * state before and after and hand the difference to Lifecycle, which runs the callbacks. Destroy
 * only queues a handle on the engine, while DestroyImmediate runs the callbacks at once and parks
 * the memory in a graveyard.
 */
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "platform/engine/time.h"

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

// ---- Transform

Vec3 Transform::TransformPoint(Vec3 v) const {
  // Scales, rotates, then translates, and passes the result up to the parent. With position (10,
  // 0), rotation 90 degrees and scale 2, the point (1, 0) becomes (2, 0), then (0, 2), then (10,
  // 2).
  float rad = localEuler_.z * kDegToRad;
  float c = std::cos(rad), s = std::sin(rad);
  Vec3 scaled{v.x * localScale_.x, v.y * localScale_.y, v.z * localScale_.z};
  Vec3 local{localPosition_.x + c * scaled.x - s * scaled.y,
             localPosition_.y + s * scaled.x + c * scaled.y, localPosition_.z + scaled.z};
  Transform* p = parent();
  return p ? p->TransformPoint(local) : local;
}

// Undoes TransformPoint in the opposite order: the ancestors first, then this object's
// translation, rotation and scale. In the example there, (10, 2) becomes (0, 2), then (2, 0), then
// (1, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* p = parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec3 d = inParent - localPosition_;
  float rad = -localEuler_.z * kDegToRad;
  float c = std::cos(rad), s = std::sin(rad);
  Vec3 unrotated{c * d.x - s * d.y, s * d.x + c * d.y, d.z};
  // An axis scaled to zero has lost its coordinate, so it yields 0 instead of infinity or NaN.
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

// localPosition_ is already in the parent's space, so this object's own rotation and scale play no
// part.
Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

// Plain sum of the chain, not wrapped to one turn: 270 under a parent at 180 gives 450.
float Transform::rotationZ() const {
  Transform* p = parent();
  return localEuler_.z + (p ? p->rotationZ() : 0.0f);
}

// Multiplies axis by axis and ignores any rotation between the levels.
Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  if (!p) return localScale_;
  Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Transform* Transform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& child : owner_->children_) {
    if (child->name_ != head) continue;
    if (slash == std::string::npos) return &child->transform_;
    // Siblings may share a name, so when this one lacks the rest of the path the search goes on to
    // the next match.
    if (Transform* found = child->transform_.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto* list = GameObject::OwnerList(owner_);
  // A detached root also reports 0, so 0 alone does not prove that the object is in a list.
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = GameObject::OwnerList(owner_);
  if (!list) return;
  int from = GetSiblingIndex();
  // The index is the final place, counted after the object is taken out: moving A to 2 in A B C D
  // gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  auto moving = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(moving));
}

void Transform::SetAsLastSibling() {
  auto* list = GameObject::OwnerList(owner_);
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

void Transform::SetParent(Transform* newParentTransform, bool worldPositionStays) {
  GameObject* self = owner_;
  GameObject* newParent = newParentTransform ? &newParentTransform->gameObject() : nullptr;
  if (newParent == self->parent_) return;
  // Starts at the new parent itself, so parenting an object to itself is refused too. A loop in
  // the chain would make every upward walk endless.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == self) {
      Log::Error("SetParent refused: " + self->name_ + " cannot be its own descendant");
      return;
    }
  }
  // Position and activity both depend on the parent chain, so they must be read before the move.
  Vec3 world = position();
  bool wasActive = self->IsLive() && self->activeInHierarchy();

  std::unique_ptr<GameObject> owned;
  if (auto* list = GameObject::OwnerList(self)) {
    auto it = std::find_if(list->begin(), list->end(),
                           [self](const auto& o) { return o.get() == self; });
    owned = std::move(*it);
    list->erase(it);
  }
  if (!owned) return;  // a detached root is owned by its caller; use AddChild instead

  // Without a new parent the object becomes a root of the scene it is already in.
  Scene* scene = newParent ? newParent->scene_ : self->scene_;
  self->parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(owned));
  } else if (scene) {
    scene->roots_.push_back(std::move(owned));
  }
  // Must precede the IsLive test below, which reads scene_; descendants need the new scene as
  // well.
  GameObject::SetSceneOfTree(self, scene);
  // Restores the position only. Local rotation and scale are kept, so their world values can
  // change with the parent.
  if (worldPositionStays) SetPosition(world);

  // Callbacks run only when the move changes whether the object is live and active; going from one
  // active parent to another runs none.
  bool nowActive = self->IsLive() && self->activeInHierarchy();
  if (wasActive && !nowActive) Lifecycle::Disable(self);
  if (!wasActive && nowActive) Lifecycle::Awaken(self);
}

// ---- GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // children and components go first, while their owner is still whole
  children_.clear();
  components_.clear();
}

std::unique_ptr<GameObject> GameObject::New(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  if (parent) return parent->AddChild(New(std::move(name)));
  return SceneManager::GetActiveScene().Add(New(std::move(name)));
}

bool GameObject::activeInHierarchy() const {
  return activeSelf_ && (!parent_ || parent_->activeInHierarchy());
}

// Says nothing about the active flags; callers that need an active object test activeInHierarchy
// as well.
bool GameObject::IsLive() const {
  return IsAlive() && scene_ && scene_->loaded_ && !scene_->building_ && !destroying_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // Outside a live scene only the flag is stored. Under an inactive parent both readings are
  // false, so no callback runs either.
  if (!IsLive()) return;
  bool nowActive = activeInHierarchy();
  if (wasActive && !nowActive) Lifecycle::Disable(this);
  if (!wasActive && nowActive) Lifecycle::Awaken(this);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  if (!child) return nullptr;
  GameObject* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  // The scene is set before Awaken, so callbacks in the new subtree already see it.
  SetSceneOfTree(raw, scene_);
  if (IsLive() && raw->activeInHierarchy()) Lifecycle::Awaken(raw);
  return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // On a live, active object Awake runs here, before AddComponent returns to its caller.
  if (IsLive() && activeInHierarchy()) Lifecycle::AwakenComponent(raw);
}

// ---- Component

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && IsAlive();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->IsLive() || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    // Goes through AwakenComponent rather than EnableComponent, because a component whose Awake
    // has not run yet needs that first.
    Lifecycle::AwakenComponent(this);
  } else {
    Lifecycle::DisableComponent(this);
  }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  // The component's own enabled flag is not tested, so a disabled component on an active object
  // can still start a sequence.
  if (!gameObject_ || !gameObject_->IsLive() || !gameObject_->activeInHierarchy()) {
    Log::Error("sequence not started: " + (gameObject_ ? gameObject_->name() : "?") +
               " is inactive");
    return {};
  }
  return Engine::Current().sequences().Start(std::move(sequence), this);
}

void Component::StopSequence(const SequenceHandle& handle) {
  if (Engine::Exists() && handle) Engine::Current().sequences().Stop(handle);
}

void Component::StopAllSequences() {
  if (Engine::Exists()) Engine::Current().sequences().StopAllOf(this);
}

// ---- Destruction

void Destroy(GameObject* object, float delaySeconds) {
  if (!object || !object->IsAlive() || !Engine::Exists()) return;
  Engine& engine = Engine::Current();
  if (delaySeconds > 0) {
    // destroyQueued_ stays unset while the delay runs, so an undelayed Destroy in the meantime
    // still takes effect.
    engine.delayedDestroys_.push_back({object, Time::time() + delaySeconds});
    return;
  }
  if (object->destroyQueued_) return;
  // Keeps repeated calls in one frame from queueing the object twice.
  object->destroyQueued_ = true;
  engine.destroyObjects_.emplace_back(object);
}

void Destroy(Component* component) {
  if (!component || !component->IsAlive() || !Engine::Exists()) return;
  if (component->destroyQueued_) return;
  component->destroyQueued_ = true;
  Engine::Current().destroyComponents_.emplace_back(component);
}

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive() || object->destroying_) return;
  // Runs while the object is still in its tree, so callbacks can reach its parent and scene.
  Lifecycle::DestroyTree(object);
  if (!Engine::Exists()) return;
  // Detach into the graveyard: gone from the scene now, freed when the frame ends.
  if (auto* list = GameObject::OwnerList(object)) {
    // Looked up only after the callbacks, since they may have changed the list.
    auto it = std::find_if(list->begin(), list->end(),
                           [object](const auto& o) { return o.get() == object; });
    if (it != list->end()) {
      Engine::Current().objectGraveyard_.push_back(std::move(*it));
      list->erase(it);
    }
  }
}

void DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive()) return;
  GameObject* object = component->gameObject();
  Lifecycle::DestroyComponent(component);
  if (!Engine::Exists() || !object) return;
  auto& list = object->components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it != list.end()) {
    Engine::Current().componentGraveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void GameObject::SetSceneOfTree(GameObject* object, Scene* scene) {
  object->scene_ = scene;
  for (auto& child : object->children_) SetSceneOfTree(child.get(), scene);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::OwnerList(GameObject* object) {
  if (object->parent_) return &object->parent_->children_;
  if (!object->scene_) return nullptr;
  auto& roots = object->scene_->roots_;
  for (auto& root : roots) {
    // A root can have its scene set without being in roots_, so membership is checked rather than
    // assumed.
    if (root.get() == object) return &roots;
  }
  return nullptr;
}
