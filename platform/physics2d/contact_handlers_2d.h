#pragma once
// Trigger and contact callbacks. A component implementing these hears about its own object's
// colliders and, on a body's object, about every collider of the body. They are called after
// the physics step, never from inside it, so a handler may move, add or destroy objects.
// An event whose collider was destroyed before its turn is dropped.

#include "platform/engine/math.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
  Collider2D* collider = nullptr;       // the other side's collider
  Collider2D* otherCollider = nullptr;  // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;     // the other side's body; nullptr for a bare collider
  GameObject* gameObject = nullptr;     // the other body's object, else the other collider's
  Vec2 point{};                         // a contact point (enter only)
  Vec2 normal{};                        // pushes the receiver away from the other side
  Vec2 relativeVelocity{};              // other side's velocity minus the receiver's
};

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};
