#pragma once
// The Box2D world behind Physics2D, one per engine (internal to platform/physics2d). It owns
// the b2World, steps it from the engine's physics phase, keeps bodies and transforms in step,
// and delivers the contact events it copied during the step once the step is over.

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/input/world_pointer_targets.h"

class Collider2D;
class Engine;
class Rigidbody2D;

class PhysicsWorld2D {
 public:
  // The running engine's world, made and plugged into its frame on first use.
  static PhysicsWorld2D& Get();
  // The running engine's world if it has one; teardown paths use this so as not to make one.
  static PhysicsWorld2D* Find();

  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  b2World& world() { return world_; }
  void List(Rigidbody2D* body);
  void List(Collider2D* collider);

  // The engine's physics phase: as many fixed steps as the game time of the frame holds.
  void FixedPhase();
  // Syncs, runs `steps` fixed steps, writes dynamic poses back and delivers the events.
  void Simulate(int steps);
  // Moves bodies to their transforms; with `sweepSeconds` > 0 kinematic bodies get there by
  // velocity over that time instead of jumping.
  void SyncTransforms(float sweepSeconds = 0);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool queriesHitTriggers = true;

  // Whether a query with `layerMask` sees this fixture.
  bool Visible(const b2Fixture* fixture, int layerMask) const;
  static Collider2D* ColliderOf(const b2Fixture* fixture);

 private:
  PhysicsWorld2D();

  struct ContactEvent {
    bool begin = true;
    bool trigger = false;
    Handle<Collider2D> a, b;
    Vec2 point{}, normal{};  // normal from a towards b
    Vec2 velocityA{}, velocityB{};
  };
  class Listener : public b2ContactListener, public b2ContactFilter {
   public:
    explicit Listener(PhysicsWorld2D& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

   private:
    PhysicsWorld2D& owner_;
  };
  class PointerTester : public IWorldPointerHitTester {
   public:
    explicit PointerTester(PhysicsWorld2D& owner) : owner_(owner) {}
    void CollectHits(Vec2 world, std::vector<WorldPointerHit>& hits) override;

   private:
    PhysicsWorld2D& owner_;
  };

  void Record(b2Contact* contact, bool begin);
  void WriteBack();
  void Dispatch();
  void CompactLists();

  Engine* engine_ = nullptr;
  b2World world_;
  Listener listener_{*this};
  PointerTester pointerTester_{*this};
  std::vector<Handle<Rigidbody2D>> bodies_;
  std::vector<Handle<Collider2D>> colliders_;
  std::vector<ContactEvent> events_;
  std::array<unsigned, 32> ignoreMatrix_{};  // bit b of row a: layers a and b don't collide
  double accumulator_ = 0;
};
