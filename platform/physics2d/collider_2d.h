#pragma once
// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
// above it; without one it is static where its object is. Shape, offset, trigger flag,
// material and layer may change at any time: the world picks the change up before its next
// step (the shape is rebuilt, the contacts refiltered).

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/physics2d/physics_material_2d.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;
struct Affine2;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;
  Vec2 offset{};
  bool isTrigger = false;
  PhysicsMaterial2D sharedMaterial{};
  float density = 1;

  // The body this collider is part of; nullptr for a bare static collider.
  Rigidbody2D* attachedRigidbody() const { return attached_.get(); }
  // Whether a world point lies inside the collider as the world holds it now.
  bool OverlapPoint(Vec2 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Adds the collider's shapes to `body`, mapped into the body's frame by `toBody`.
  virtual void AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) = 0;
  // Whether the shape parameters differ from those of the last AddShapes.
  virtual bool ShapeChanged() const = 0;

 private:
  friend class PhysicsWorld2D;
  friend class Rigidbody2D;

  // Brings the Box2D side up to date; `force` rebuilds the shapes.
  void Refresh(bool force = false);
  void DestroyShapes();
  void Detach();  // the owning body is going away

  std::vector<b2Fixture*> fixtures_;  // owned by body_
  b2Body* body_ = nullptr;            // the body the fixtures hang on
  b2Body* ownBody_ = nullptr;         // the static body of a bare collider (owned)
  Handle<Rigidbody2D> attached_;
  float builtToBody_[6] = {};
  Vec2 builtOffset_{};
  bool builtTrigger_ = false;
  PhysicsMaterial2D builtMaterial_{};
  float builtDensity_ = 1;
  int builtLayer_ = 0;
  bool listed_ = false;
};
