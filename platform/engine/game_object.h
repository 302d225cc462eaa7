#pragma once
// Scene objects: a name, tag, layer, active flag and transform; owns its components and
// its children. Objects are made detached (New) and come alive when added to a scene.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

class Scene;

class Transform {
 public:
  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s, s}; }

  // World values through the parent chain (2D: rotation about z, scale in x and y).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotationZ() const;
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  // Moves this object under `parent` (nullptr: a root of its scene); keeps the world
  // position when asked.
  void SetParent(Transform* parent, bool worldPositionStays = false);
  int childCount() const;
  Transform* GetChild(int index) const;
  // Direct child by name, or a "a/b/c" path.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

 private:
  friend class GameObject;
  explicit Transform(GameObject* owner) : owner_(owner) {}
  GameObject* owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

class GameObject final : public Object {
 public:
  // A detached object: no lifecycle runs until it is added to a loaded scene.
  static std::unique_ptr<GameObject> New(std::string name = "GameObject");
  // A live object under `parent`, or a root of the active scene.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Adds a detached subtree as the last child; it comes alive if this object is live.
  GameObject* AddChild(std::unique_ptr<GameObject> child);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth first, this object first; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // True once Destroy was asked for (the object lives on until the frame ends).
  bool IsDestroyRequested() const { return destroyQueued_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Lifecycle;
  friend class Component;

  friend class SceneManager;
  friend void Destroy(GameObject*, float);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);

  explicit GameObject(std::string name);
  static void SetSceneOfTree(GameObject* object, Scene* scene);
  // The container that owns `object`: its parent's children or its scene's roots.
  static std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject* object);
  void AttachComponent(std::unique_ptr<Component> component);
  bool IsLive() const;  // in a loaded scene that has finished building

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  bool destroying_ = false;
  Transform transform_{this};
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Destruction: deferred to the end of the frame, or at once where asked for.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeSelf_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (auto& child : children_) {
    if (!child->IsAlive()) continue;
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeSelf_) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (auto& child : children_) {
    if (!child->IsAlive()) continue;
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
