#pragma once
// A behaviour attached to a GameObject. The engine calls, in this order: Awake (when the
// object first becomes active in a loaded scene), OnEnable, Start (before its first Update),
// Update and LateUpdate each frame while active and enabled, OnDisable, OnDestroy; and
// OnApplicationPause whenever the application is paused or resumed.

#include <string>
#include <vector>

#include "platform/engine/object.h"

class GameObject;
class Transform;
class Sequence;
struct SequenceHandle;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  // Runs OnEnable/OnDisable when the change matters; sequences keep running (as with a
  // deactivated object they stop only when the object itself is deactivated).
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a timed sequence owned by this component; runs it at once up to its first wait.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application lost the player (true: the window lost focus, the app went to the
  // background) or has them back (false). Only enabled components of active objects hear it.
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Lifecycle;
  friend void Destroy(Component*);
  friend void DestroyImmediate(Component*);

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  int updateIndex_ = -1;  // slot in the engine's update list
};

// Component::GetComponent is defined in game_object.h, which every component source includes.
