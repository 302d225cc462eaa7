/*
 * Keeps a component's settings in def_ and mirrors them into a Box2D body while one exists.
 * CreateBody builds the body from def_ and the transform's pose and lists it with the world, which
 * from then on carries poses both ways. Setters store the value in def_ and pass it to a live
 * body, so it also holds for a body created later. Angles are degrees on the outside and radians
 * in Box2D.
 */
#include "platform/physics2d/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <numbers>
#include <vector>

#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/physics_world_2d.h"

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Dynamic leaves the switch for the last return, which also serves as the fallback for unexpected
// values.
b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

// The body has to exist before the colliders refresh, or they would find nothing to move to.
void Rigidbody2D::OnEnable() {
  CreateBody();
  // colliders that came alive first hang on a static body of their own until now
  for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>()) {
    if (c->isActiveAndEnabled()) c->Refresh();
  }
}

void Rigidbody2D::OnDisable() {
  // keep what the body knows, for when it comes back
  if (body_) {
    // Must run before DestroyBody: once body_ is null, these getters just return what def_ already
    // holds.
    def_.velocity = velocity();
    def_.angularVelocity = angularVelocity();
  }
  DestroyBody();
}

void Rigidbody2D::CreateBody() {
  if (body_) return;
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  Vec2 position = transform().position().xy();
  float rotation = transform().rotationZ();
  b2BodyDef def;
  def.type = ToBox2D(def_.bodyType);
  def.position.Set(position.x, position.y);
  def.angle = rotation / kDegrees;
  def.linearVelocity.Set(def_.velocity.x, def_.velocity.y);
  def.angularVelocity = def_.angularVelocity / kDegrees;
  def.linearDamping = def_.linearDrag;
  def.angularDamping = def_.angularDrag;
  def.fixedRotation = def_.freezeRotation;
  def.gravityScale = def_.gravityScale;
  def.enabled = def_.simulated;
  def.bullet = false;
  body_ = world.world().CreateBody(&def);
  // Starting from the current pose keeps the first sync from seeing a move. A target or sweep left
  // from an earlier body is dropped.
  writtenPosition_ = position;
  writtenRotation_ = rotation;
  moveTarget_.reset();
  sweeping_ = false;
  world.List(this);
}

// Runs on disable and again from the destructor, where a null body_ ends it early. Find is used so
// that teardown never creates a world.
void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  PhysicsWorld2D* world = PhysicsWorld2D::Find();
  // the colliders lose their shapes with the body; they find a new home when next refreshed
  std::vector<Handle<Collider2D>> orphans;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* c = PhysicsWorld2D::ColliderOf(f);
    if (c && c->body_ == body_) {
      c->Detach();
      orphans.emplace_back(c);
    }
  }
  if (world) world->world().DestroyBody(body_);
  body_ = nullptr;
  // Refreshing waits until body_ is null, so no collider can attach to the destroyed body again.
  for (auto& h : orphans) {
    if (h && h->isActiveAndEnabled()) h->Refresh();
  }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  def_.bodyType = type;
  if (body_) {
    body_->SetType(ToBox2D(type));
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_) body_->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return def_.velocity;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  def_.velocity = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kDegrees : def_.angularVelocity;
}

// 180 degrees per second reaches Box2D as about 3.14 radians per second.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  def_.angularVelocity = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond / kDegrees);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  def_.freezeRotation = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  def_.simulated = simulated;
  if (body_) body_->SetEnabled(simulated);
}

float Rigidbody2D::mass() const {
  return body_ ? body_->GetMass() : 0.0f;
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * kDegrees : transform().rotationZ();
}

bool Rigidbody2D::IsAwake() const {
  return body_ && body_->IsAwake();
}

// Without a live body the push is lost, not stored. The true argument wakes a sleeping body. An
// impulse of 6 on a mass of 2 adds 3 to the speed.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    body_->ApplyForceToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

// Only notes the target; the next SyncTransforms acts on it. Until then a later call replaces an
// earlier one, and in frames without a step it stays pending.
void Rigidbody2D::MovePosition(Vec2 position) {
  moveTarget_ = position;
}
