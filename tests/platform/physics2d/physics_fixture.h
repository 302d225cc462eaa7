#pragma once
// A fresh engine (and so a fresh physics world) per test, and a few bodies to build scenes of.

#include <string>

#include "support/engine_fixture.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/engine/time.h"

class PhysicsTest : public EngineTest {
 protected:
  void TearDown() override {
    LayerMask::ResetNames();
    EngineTest::TearDown();
  }
  // A bare (static) box whose top is at `top`.
  static GameObject* MakeFloor(float top = 0.5f, float width = 20, std::string name = "Floor") {
    GameObject* floor = GameObject::Create(std::move(name));
    floor->transform().SetLocalPosition({0, top - 0.5f, 0});
    floor->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{width, 1}});
    return floor;
  }
  static GameObject* MakeBall(Vec2 at, std::string name = "Ball", Rigidbody2DDef def = {},
                              float radius = 0.5f) {
    GameObject* ball = GameObject::Create(std::move(name));
    ball->transform().SetLocalPosition(at);
    ball->AddComponent<Rigidbody2D>(def);
    ball->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
    return ball;
  }
  static float Y(GameObject* object) { return object->transform().position().y; }
  static float X(GameObject* object) { return object->transform().position().x; }
};
