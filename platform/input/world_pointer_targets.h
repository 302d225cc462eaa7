#pragma once
// World hit testing for pointer presses that no UI widget took. Hit testers (pointer
// colliders, later the physics world's colliders) register here; the router asks for the
// front-most object under a world point.

#include <vector>

#include "platform/engine/math.h"

class GameObject;

struct WorldPointerHit {
  GameObject* object = nullptr;
  int sortingOrder = 0;  // higher is in front
  float z = 0;           // at equal order, smaller z is in front
};

class IWorldPointerHitTester {
 public:
  virtual ~IWorldPointerHitTester() = default;
  // Appends every object whose shape holds `world`, in hierarchy order.
  virtual void CollectHits(Vec2 world, std::vector<WorldPointerHit>& hits) = 0;
};

class WorldPointerTargets {
 public:
  // The tester must stay alive until removed.
  static void Add(IWorldPointerHitTester* tester);
  static void Remove(IWorldPointerHitTester* tester);
  // Highest sortingOrder, then smallest z, then the latest found; nullptr when none.
  static GameObject* FrontMost(Vec2 world);
};
