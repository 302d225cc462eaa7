/*
 * Keeps a collider's Box2D fixtures in step with its object. Refresh finds the body to hang on,
 * either the nearest live one up the parents or a static body of its own, and compares the current
 * values with the built ones recorded at the last build. A change of shape, placement, density or
 * body rebuilds the fixtures through AddShapes, while trigger, material and layer changes are
 * applied in place. Disabling removes the fixtures and then the own body.
 */
#include "platform/physics2d/collider_2d.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "platform/physics2d/physics_world_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/affine.h"

namespace {

// Degrees in one radian, so dividing an angle in degrees by it gives Box2D's radians: 180 becomes
// pi.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Position and rotation of an object in the world, without its scale: a body's frame.
Affine2 Rigid(const Transform& t) {
  // Box2D bodies have no scale, so it is left out here; multiplying the inverse of this frame by
  // the full world matrix leaves the scale in toBody, where the shapes pick it up.
  Vec3 p = t.position();
  return Affine2::Translate(p.x, p.y) * Affine2::RotateDegrees(t.rotationZ());
}

// The nearest body on this object or above it that is in the world.
Rigidbody2D* BodyFor(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    for (auto& c : o->components()) {
      if (!c->IsAlive()) continue;
      // body_ lives from the body's OnEnable to its OnDisable
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->InWorld()) return rb;
    }
  }
  return nullptr;
}

bool Near(const float (&built)[6], const Affine2& m) {
  const float now[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  for (int i = 0; i < 6; ++i) {
    if (std::fabs(built[i] - now[i]) > 1e-4f) return false;
  }
  return true;
}

}  // namespace

void Collider2D::OnEnable() {
  PhysicsWorld2D::Get().List(this);
  Refresh(true);
}

void Collider2D::OnDisable() {
  // Fixtures go first, while the body they hang on still exists.
  DestroyShapes();
  if (ownBody_) {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  }
}

void Collider2D::Detach() {
  // Only forgets the pointers, since Box2D frees the fixtures along with their body. The null
  // body_ makes the next Refresh rebuild.
  fixtures_.clear();
  body_ = nullptr;
  attached_.reset();
}

Collider2D::~Collider2D() {
  // the engine disables a collider before destroying it; this only covers odd paths
  DestroyShapes();
  if (ownBody_ && PhysicsWorld2D::Find()) PhysicsWorld2D::Find()->world().DestroyBody(ownBody_);
}

void Collider2D::DestroyShapes() {
  if (body_ && PhysicsWorld2D::Find()) {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  }
  fixtures_.clear();
  body_ = nullptr;
  attached_.reset();
}

void Collider2D::Refresh(bool force) {
  if (!isActiveAndEnabled()) return;
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  Rigidbody2D* rb = BodyFor(gameObject());
  b2Body* target = rb ? rb->body_ : nullptr;
  Affine2 toBody;
  Affine2 inverse;
  Affine2 self = Affine2::World(transform());
  if (rb) {
    if (Rigid(rb->transform()).Invert(inverse)) toBody = inverse * self;
  } else {
    Vec3 p = transform().position();
    float angle = transform().rotationZ() / kDegrees;
    if (!ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(p.x, p.y);
      def.angle = angle;
      ownBody_ = world.world().CreateBody(&def);
    } else if ((ownBody_->GetPosition() - b2Vec2(p.x, p.y)).Length() > 1e-5f ||
               std::fabs(ownBody_->GetAngle() - angle) > 1e-5f) {
      // Moving the static body leaves toBody as it was, so the fixtures need no rebuild.
      ownBody_->SetTransform({p.x, p.y}, angle);
    }
    target = ownBody_;
    if (Rigid(transform()).Invert(inverse)) toBody = inverse * self;
  }

  int layer = gameObject()->layer();
  bool rebuild = force || !body_ || body_ != target || attached_.get() != rb || ShapeChanged() ||
                 offset != builtOffset_ || density != builtDensity_ || !Near(builtToBody_, toBody);
  if (rebuild) {
    // Must come before the own body is destroyed, because the old fixtures may still hang on it.
    DestroyShapes();
    if (rb && ownBody_) {
      world.world().DestroyBody(ownBody_);
      ownBody_ = nullptr;
    }
    b2FixtureDef def;
    def.friction = sharedMaterial.friction;
    def.restitution = sharedMaterial.bounciness;
    def.density = density;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = target;
    attached_ = rb;
    b2Fixture* last = body_->GetFixtureList();
    AddShapes(body_, toBody, def);
    // b2Body prepends fixtures: the new ones are those before the old head
    for (b2Fixture* f = body_->GetFixtureList(); f && f != last; f = f->GetNext()) {
      fixtures_.push_back(f);
    }
    const float built[6] = {toBody.a, toBody.b, toBody.c, toBody.d, toBody.tx, toBody.ty};
    std::copy(built, built + 6, builtToBody_);
    builtOffset_ = offset;
    builtTrigger_ = isTrigger;
    builtMaterial_ = sharedMaterial;
    builtDensity_ = density;
    builtLayer_ = layer;
    return;
  }
  if (isTrigger != builtTrigger_) {
    for (b2Fixture* f : fixtures_) f->SetSensor(isTrigger);
    builtTrigger_ = isTrigger;
  }
  if (!(sharedMaterial == builtMaterial_)) {
    for (b2Fixture* f : fixtures_) {
      f->SetFriction(sharedMaterial.friction);
      f->SetRestitution(sharedMaterial.bounciness);
    }
    builtMaterial_ = sharedMaterial;
  }
  if (layer != builtLayer_) {
    // Makes Box2D filter the existing contacts again under the new layer.
    for (b2Fixture* f : fixtures_) f->Refilter();
    builtLayer_ = layer;
  }
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  for (b2Fixture* f : fixtures_) {
    if (f->TestPoint({world.x, world.y})) return true;
  }
  return false;
}
