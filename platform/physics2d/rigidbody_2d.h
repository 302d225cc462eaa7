#pragma once
// A body of the 2D physics world on this object. Its colliders are those of the object and of
// its children; its mass comes from their areas (density 1 by default). A dynamic body writes
// its pose into the transform after each step; moving the transform of a kinematic or static
// body moves the body (a kinematic one sweeps there and pushes what is in the way).
// The Box2D body exists while the component is enabled in an active object.

#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class b2Body;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct Rigidbody2DDef {
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  Vec2 velocity{};
  float angularVelocity = 0;  // degrees per second
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool simulated = true;
};

class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(Rigidbody2DDef def = {}) : def_(def) {}
  ~Rigidbody2D() override { DestroyBody(); }

  RigidbodyType2D bodyType() const { return def_.bodyType; }
  // Switching to dynamic recomputes the mass from the colliders.
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return def_.gravityScale; }
  void SetGravityScale(float scale);
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  bool freezeRotation() const { return def_.freezeRotation; }
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated keeps its colliders out of contacts and queries.
  bool simulated() const { return def_.simulated; }
  void SetSimulated(bool simulated);

  // Mass from the colliders' areas; 0 without a live body or for a non-dynamic one.
  float mass() const;
  // The body's pose in the world (as of the last step or teleport).
  Vec2 position() const;
  float rotation() const;  // degrees
  bool IsAwake() const;
  // Whether the body is in the world: enabled on an active object.
  bool InWorld() const { return body_ != nullptr; }

  // A force acts over the next step; an impulse changes the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to `position` over the next step, pushing what is in the way.
  void MovePosition(Vec2 position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  friend class Collider2D;

  void CreateBody();
  void DestroyBody();

  Rigidbody2DDef def_;
  b2Body* body_ = nullptr;  // owned; destroyed with the component
  std::optional<Vec2> moveTarget_;
  Vec2 writtenPosition_{};  // the pose last written to the transform, to notice outside moves
  float writtenRotation_ = 0;
  Vec2 restoreVelocity_{};  // a swept kinematic move borrows the velocity for the step
  float restoreAngular_ = 0;
  bool sweeping_ = false;
  bool listed_ = false;
};
