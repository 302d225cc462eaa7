#pragma once
// The one place that calls component lifecycle callbacks, in the engine's order:
// - coming alive: per object, each component Awake then OnEnable, parent before children;
// - deactivation: OnDisable per component, parent before children; sequences stop;
// - destruction: children first, in reverse order, then the object's components in reverse:
//   OnDisable (if enabled) then OnDestroy (if awoken).
// Every walk works on a snapshot, so callbacks may add, move or destroy objects.

class GameObject;
class Component;

class Lifecycle {
 public:
  static void Awaken(GameObject* object);
  static void AwakenComponent(Component* component);
  static void Disable(GameObject* object);
  static void EnableComponent(Component* component);
  static void DisableComponent(Component* component);
  // Runs the callbacks and ends the life of the subtree; memory is released by the caller.
  static void DestroyTree(GameObject* object);
  static void DestroyComponent(Component* component);
};
