/*
 * Runs the Box2D world in step with the engine. When a frame has steps due, Simulate pushes
 * outside transform changes into the bodies, steps, copies the resulting poses back and only then
 * calls the contact handlers, so they see finished poses. The listener copies contacts into
 * events_ while Box2D is busy, and they wait there for Dispatch. The written pose kept in each
 * Rigidbody2D is what tells a move made by game code from one made by the simulation.
 */
#include "platform/physics2d/physics_world_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/contact_handlers_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/renderer_2d.h"

namespace {

PhysicsWorld2D* current = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A slow frame runs at most this many steps; the rest of its time is dropped, so one stall
// doesn't snowball into more.
constexpr int kMaxStepsPerFrame = 5;
// Box2D angles are in radians, transforms in degrees: multiply by this to get degrees, divide to
// get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

Vec2 ToVec(b2Vec2 v) {
  return {v.x, v.y};
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
  if (PhysicsWorld2D* world = Find()) return *world;
  // The engine's phase owns the world, so it goes when the engine does (after its scenes).
  auto world = std::shared_ptr<PhysicsWorld2D>(new PhysicsWorld2D());
  Engine::Current().SetPhysicsPhase([world] { world->FixedPhase(); });
  return *world;
}

// A world belonging to another engine yields null here, which makes Get build a new one for the
// running engine.
PhysicsWorld2D* PhysicsWorld2D::Find() {
  if (!current || !Engine::Exists() || current->engine_ != &Engine::Current()) return nullptr;
  return current;
}

// The listener and the pointer tester are registered by address, so this object has to stay where
// it was built.
PhysicsWorld2D::PhysicsWorld2D() : engine_(&Engine::Current()), world_(b2Vec2(0, -9.81f)) {
  world_.SetContactListener(&listener_);
  world_.SetContactFilter(&listener_);
  WorldPointerTargets::Add(&pointerTester_);
  current = this;
}

PhysicsWorld2D::~PhysicsWorld2D() {
  WorldPointerTargets::Remove(&pointerTester_);
  // Components are gone by now; the b2World frees what is left.
  world_.SetContactListener(nullptr);
  // A newer world may already have replaced current; its entry must outlive this one.
  if (current == this) current = nullptr;
}

// The listed_ flag rules out duplicates without a search. CompactLists clears it on removal, so
// the component can be listed again later.
void PhysicsWorld2D::List(Rigidbody2D* body) {
  if (body->listed_) return;
  body->listed_ = true;
  bodies_.emplace_back(body);
}

void PhysicsWorld2D::List(Collider2D* collider) {
  if (collider->listed_) return;
  collider->listed_ = true;
  colliders_.emplace_back(collider);
}

void PhysicsWorld2D::CompactLists() {
  // a component leaves the lists only here, so OnDisable stays cheap
  std::erase_if(bodies_, [](const Handle<Rigidbody2D>& h) {
    if (!h) return true;
    if (h->body_) return false;
    h->listed_ = false;
    return true;
  });
  std::erase_if(colliders_, [](const Handle<Collider2D>& h) {
    if (!h) return true;
    if (h->body_) return false;
    if (h->isActiveAndEnabled()) return false;  // waits for a body to hang on
    h->listed_ = false;
    return true;
  });
}

void PhysicsWorld2D::FixedPhase() {
  const double step = Physics2D::kFixedTimeStep;
  accumulator_ += Time::deltaTime();
  int steps = 0;
  // The tolerance lets a step run when rounding leaves the sum a hair short. The remainder can
  // then be slightly negative, which is reset to zero below.
  while (accumulator_ + 1e-7 >= step && steps < kMaxStepsPerFrame) {
    accumulator_ -= step;
    ++steps;
  }
  // At most one step of backlog is carried over: a frame worth 7.3 steps runs five, and the 2.3
  // left are cut to 1.
  if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, step);
  if (accumulator_ < 0) accumulator_ = 0;
  if (steps > 0) Simulate(steps);
}

// Transforms are synced once for all the steps, so a sweep is spread over their whole duration and
// reaches its target at the last one.
void PhysicsWorld2D::Simulate(int steps) {
  SyncTransforms(steps * Physics2D::kFixedTimeStep);
  for (int i = 0; i < steps; ++i) {
    world_.Step(Physics2D::kFixedTimeStep, kVelocityIterations, kPositionIterations);
  }
  WriteBack();
  Dispatch();
}

void PhysicsWorld2D::SyncTransforms(float sweepSeconds) {
  CompactLists();
  for (auto& handle : std::vector(bodies_)) {
    Rigidbody2D* rb = handle.get();
    if (!rb || !rb->body_) continue;
    b2Body* body = rb->body_;
    Transform& t = rb->transform();
    Vec2 position = t.position().xy();
    float rotation = t.rotationZ();
    // Compares with the pose last exchanged, not with the body, so the simulation's own motion
    // doesn't count as an outside move. The margins absorb rounding.
    bool moved = (position - rb->writtenPosition_).Length() > 1e-5f ||
                 std::fabs(rotation - rb->writtenRotation_) > 1e-3f;
    Vec2 target = rb->moveTarget_.value_or(position);
    // An explicit move target sweeps dynamic and kinematic bodies; a changed transform alone
    // sweeps only kinematic ones. Other moves, and all moves when no time is given, jump.
    bool sweep = sweepSeconds > 0 && rb->def_.bodyType != RigidbodyType2D::Static &&
                 (rb->moveTarget_ || (moved && rb->def_.bodyType == RigidbodyType2D::Kinematic));
    if (sweep) {
      // The sweep overwrites the velocity, so the real one is saved here for WriteBack to restore.
      rb->restoreVelocity_ = ToVec(body->GetLinearVelocity());
      rb->restoreAngular_ = body->GetAngularVelocity();
      Vec2 from = ToVec(body->GetPosition());
      // Covers the gap in the time given: 2 units in 0.1 s needs 20 units per second.
      Vec2 v = (target - from) * (1.0f / sweepSeconds);
      body->SetLinearVelocity({v.x, v.y});
      if (rb->def_.bodyType == RigidbodyType2D::Kinematic) {
        // the short way round: 359 to 1 degree is a turn of 2, not of -358
        float turn = std::remainder(rotation - body->GetAngle() * kDegrees, 360.0f);
        body->SetAngularVelocity(turn / kDegrees / sweepSeconds);
      }
      body->SetAwake(true);
      rb->sweeping_ = true;
    } else if (moved || rb->moveTarget_) {
      body->SetTransform({target.x, target.y}, rotation / kDegrees);
      // SetTransform doesn't wake a sleeping body by itself.
      body->SetAwake(true);
      // Without a step to follow, no WriteBack will clear the target, and it would be applied
      // again at the next sync.
      if (sweepSeconds <= 0) rb->moveTarget_.reset();
    }
    // From here on WriteBack measures the body's motion against the transform's pose as it was
    // before the steps.
    rb->writtenPosition_ = position;
    rb->writtenRotation_ = rotation;
  }
  // Colliders come after the bodies, so Refresh runs with these already synced. Looping over a
  // copy keeps the iteration valid if a component gets listed meanwhile.
  for (auto& handle : std::vector(colliders_)) {
    if (Collider2D* c = handle.get()) c->Refresh();
  }
}

// Ends sweeps first, then copies poses to the transforms. A swept dynamic body stays where the
// solver left it, perhaps short of its target, while a kinematic one is set exactly on it. Both
// get their saved linear velocity back.
void PhysicsWorld2D::WriteBack() {
  for (auto& handle : bodies_) {
    Rigidbody2D* rb = handle.get();
    if (!rb || !rb->body_) continue;
    b2Body* body = rb->body_;
    if (rb->sweeping_) {
      rb->sweeping_ = false;
      Vec2 target = rb->moveTarget_.value_or(rb->transform().position().xy());
      if (rb->def_.bodyType == RigidbodyType2D::Kinematic) {
        // land exactly where asked, not where the velocity's rounding ended up
        body->SetTransform({target.x, target.y}, rb->moveTarget_
                                                     ? body->GetAngle()
                                                     : rb->transform().rotationZ() / kDegrees);
        body->SetAngularVelocity(rb->restoreAngular_);
      }
      body->SetLinearVelocity({rb->restoreVelocity_.x, rb->restoreVelocity_.y});
    }
    rb->moveTarget_.reset();
    if (rb->def_.bodyType == RigidbodyType2D::Static) continue;
    Vec2 position = ToVec(body->GetPosition());
    float rotation = body->GetAngle() * kDegrees;
    // A body that hasn't moved leaves its transform untouched.
    if ((position - rb->writtenPosition_).Length() <= 1e-6f &&
        std::fabs(rotation - rb->writtenRotation_) <= 1e-4f) {
      continue;
    }
    Transform& t = rb->transform();
    t.SetPosition({position.x, position.y, t.position().z});
    Vec3 euler = t.localEulerAngles();
    Transform* parent = t.parent();
    // The body's angle is in world terms, the Euler angle relative to the parent: 100 degrees
    // under a parent at 30 gives 70.
    euler.z = rotation - (parent ? parent->rotationZ() : 0.0f);
    t.SetLocalEulerAngles(euler);
    // Read back from the transform, not taken from the body: the trip through the parent can round
    // the values, and the next sync compares against the transform.
    rb->writtenPosition_ = t.position().xy();
    rb->writtenRotation_ = t.rotationZ();
  }
}

// ---- contacts

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

void PhysicsWorld2D::Listener::BeginContact(b2Contact* contact) {
  owner_.Record(contact, true);
}

void PhysicsWorld2D::Listener::EndContact(b2Contact* contact) {
  owner_.Record(contact, false);
}

// This replaces Box2D's default filter, so the layer matrix decides here, not the fixtures'
// category and mask bits. A fixture without a collider collides with everything.
bool PhysicsWorld2D::Listener::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = ColliderOf(a);
  Collider2D* cb = ColliderOf(b);
  if (!ca || !cb) return true;
  return !owner_.GetIgnoreLayerCollision(ca->gameObject()->layer(), cb->gameObject()->layer());
}

void PhysicsWorld2D::Record(b2Contact* contact, bool begin) {
  // Called from inside Box2D (or from a fixture being destroyed): copy, act later.
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  ContactEvent event;
  event.begin = begin;
  event.trigger = fa->IsSensor() || fb->IsSensor();
  event.a = ColliderOf(fa);
  event.b = ColliderOf(fb);
  if (!event.a || !event.b) return;
  b2Body* ba = fa->GetBody();
  b2Body* bb = fb->GetBody();
  // Only a solid contact that begins has a usable point and normal; otherwise both stay zero.
  if (begin && !event.trigger && contact->GetManifold()->pointCount > 0) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    event.point = ToVec(manifold.points[0]);
    event.normal = ToVec(manifold.normal);
    // Velocity at the contact point includes the body's spin. It is taken now because solving the
    // contact can change it before Dispatch runs.
    event.velocityA = ToVec(ba->GetLinearVelocityFromWorldPoint(manifold.points[0]));
    event.velocityB = ToVec(bb->GetLinearVelocityFromWorldPoint(manifold.points[0]));
  } else {
    event.velocityA = ToVec(ba->GetLinearVelocity());
    event.velocityB = ToVec(bb->GetLinearVelocity());
  }
  events_.push_back(event);
}

namespace {

template <class I>
void CollectReceivers(Collider2D* collider, std::vector<Handle<Component>>& out) {
  auto addFrom = [&out](GameObject* object) {
    for (auto& c : object->components()) {
      if (c->IsAlive() && dynamic_cast<I*>(c.get())) out.emplace_back(c.get());
    }
  };
  addFrom(collider->gameObject());
  Rigidbody2D* rb = collider->attachedRigidbody();
  if (rb && rb->gameObject() != collider->gameObject()) addFrom(rb->gameObject());
}

// Describes the contact as self sees it. With self moving at (2, 0) and other at (-1, 0), the
// relative velocity is (-3, 0).
Collision2D MakeCollision(Collider2D* self, Collider2D* other, Vec2 point, Vec2 normal,
                          Vec2 velocitySelf, Vec2 velocityOther) {
  Collision2D collision;
  collision.collider = other;
  collision.otherCollider = self;
  collision.rigidbody = other->attachedRigidbody();
  collision.gameObject =
      collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
  collision.point = point;
  collision.normal = normal;
  collision.relativeVelocity = velocityOther - velocitySelf;
  return collision;
}

}  // namespace

// Each event is told to both sides, a first and then b, with the roles of self and other swapped.
void PhysicsWorld2D::Dispatch() {
  // Handlers may destroy objects, which makes Box2D report ended contacts into events_:
  // those wait for the next step's round.
  std::vector<ContactEvent> events;
  events.swap(events_);
  for (const ContactEvent& event : events) {
    Collider2D* a = event.a.get();
    Collider2D* b = event.b.get();
    if (!a || !b) continue;
    for (int side = 0; side < 2; ++side) {
      Handle<Collider2D> self = side == 0 ? event.a : event.b;
      Handle<Collider2D> other = side == 0 ? event.b : event.a;
      // Handlers of the first side may have destroyed either collider.
      if (!self || !other) break;
      std::vector<Handle<Component>> receivers;
      if (event.trigger) {
        CollectReceivers<ITriggerHandler2D>(self.get(), receivers);
      } else {
        CollectReceivers<ICollisionHandler2D>(self.get(), receivers);
      }
      for (auto& receiver : receivers) {
        Component* c = receiver.get();
        // Checked anew before each call, since an earlier receiver may have disabled or destroyed
        // this one or a collider.
        if (!c || !c->isActiveAndEnabled() || !self || !other) continue;
        if (event.trigger) {
          auto* handler = dynamic_cast<ITriggerHandler2D*>(c);
          if (event.begin) {
            handler->OnTriggerEnter2D(other.get());
          } else {
            handler->OnTriggerExit2D(other.get());
          }
          continue;
        }
        // The stored normal points from a to b. Flipping it for a makes it point from other
        // towards self on both sides.
        Vec2 normal = side == 0 ? event.normal * -1.0f : event.normal;
        Collision2D collision = side == 0 ? MakeCollision(self.get(), other.get(), event.point,
                                                          normal, event.velocityA, event.velocityB)
                                          : MakeCollision(self.get(), other.get(), event.point,
                                                          normal, event.velocityB, event.velocityA);
        auto* handler = dynamic_cast<ICollisionHandler2D*>(c);
        if (event.begin) {
          handler->OnCollisionEnter2D(collision);
        } else {
          handler->OnCollisionExit2D(collision);
        }
      }
    }
  }
}

// ---- layers

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The range check also keeps the shifts valid for 32-bit rows. Both rows are written to keep the
  // matrix symmetric: ignoring 3 and 5 sets bit 5 of row 3 and bit 3 of row 5.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  if (ignore) {
    ignoreMatrix_[a] |= 1u << b;
    ignoreMatrix_[b] |= 1u << a;
  } else {
    ignoreMatrix_[a] &= ~(1u << b);
    ignoreMatrix_[b] &= ~(1u << a);
  }
  // Existing contacts keep their old verdict until refiltered; Refilter makes Box2D ask
  // ShouldCollide again in the next step.
  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

// A layer outside 0 to 31 is treated as the default layer, so the lookup stays within the matrix.
bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32) a = LayerMask::kDefault;
  if (b < 0 || b >= 32) b = LayerMask::kDefault;
  return (ignoreMatrix_[a] >> b) & 1u;
}

// Fixtures without a live collider are hidden from queries, sensors only when queriesHitTriggers
// is off. A mask of 8 sees layer 3 alone if Bit(3) is 1 << 3.
bool PhysicsWorld2D::Visible(const b2Fixture* fixture, int layerMask) const {
  Collider2D* c = ColliderOf(fixture);
  if (!c || !c->IsAlive()) return false;
  if (fixture->IsSensor() && !queriesHitTriggers) return false;
  return (LayerMask::Bit(c->gameObject()->layer()) & static_cast<unsigned>(layerMask)) != 0;
}

// ---- pointer input

void PhysicsWorld2D::PointerTester::CollectHits(Vec2 world, std::vector<WorldPointerHit>& hits) {
  for (Collider2D* c : Physics2D::OverlapPointAll(world, Physics2D::kAllLayers)) {
    if (!c->isActiveAndEnabled()) continue;
    GameObject* object = c->gameObject();
    auto* renderer = object->GetComponent<Renderer2D>();
    // An object without a renderer still takes hits, at sorting order 0.
    hits.push_back(
        {object, renderer ? renderer->sortingOrder : 0, object->transform().position().z});
  }
}
