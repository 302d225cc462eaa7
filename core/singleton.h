#pragma once
// Single-instance bases. Each derived class T gets its own class-wide slot.

#include <functional>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/type_name.h"

namespace singleton_detail {
// Plain instances register a reset here so tests can start from a clean process state.
void RegisterReset(std::function<void()> reset);
}  // namespace singleton_detail

// Resets every plain single instance created so far (tests only).
void ResetPlainSingletons();

// A plain object created on first access; lives until the process ends.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      singleton_detail::RegisterReset([] { _instance.reset(); });
    }
    return _instance.get();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
};

// A scene component found by search; its slot empties when its object is destroyed, and the
// next access searches the loaded scenes again. Creates nothing.
template <class T>
class SingletonMono : public Component {
 public:
  static T* Instance() {
    if (!_instance) _instance = FindObjectOfType<T>();
    return _instance.get();
  }

 private:
  static inline Handle<T> _instance;
};

// A scene component that survives scene loads; the first one created wins and any later
// copy is destroyed at once, before its own start-up work.
template <class T>
class SingletonDontDestroyMono : public Component {
 public:
  static T* Instance() {
    if (!instance) instance = FindObjectOfType<T>();
    return instance.get();
  }

 protected:
  // Derived classes with start-up work of their own call this first and go on only if true.
  void Awake() override { InitSingleTon(); }

  // Returns whether this component is the kept instance.
  bool InitSingleTon() {
    T* self = static_cast<T*>(this);
    if (instance && instance.get() != self) {
      DestroyImmediate(gameObject());
      return false;
    }
    instance = self;
    SceneManager::DontDestroyOnLoad(gameObject());
    return true;
  }

  static inline Handle<T> instance;
};

// As SingletonDontDestroyMono, and made on demand: an object named after T holding one T.
template <class T>
class SingletonDontDestroyMonoAuto : public SingletonDontDestroyMono<T> {
  using Base = SingletonDontDestroyMono<T>;

 public:
  static T* Instance() {
    if (!Base::instance) {
      GameObject* object = GameObject::Create(ShortTypeName<T>());
      object->transform().SetLocalPosition({0, 0, 0});
      T* created = object->AddComponent<T>();  // its creation stores it in the slot
      if (!Base::instance) Base::instance = created;
    }
    return Base::instance.get();
  }
};
