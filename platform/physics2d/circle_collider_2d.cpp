/*
 * Builds one Box2D circle from a radius and an offset, taking both from the drawn bounds at Awake
 * when no radius was given.
 */
#include "platform/physics2d/circle_collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics2d/shape_fit.h"
#include "platform/render/affine.h"

CircleCollider2D::CircleCollider2D(CircleCollider2DDef def) {
  fit_ = !def.radius.has_value();
  radius = def.radius.value_or(0.5f);
  offset = def.offset;
  isTrigger = def.isTrigger;
  sharedMaterial = def.material;
  density = def.density;
}

void CircleCollider2D::Awake() {
  if (!fit_) return;
  fit_ = false;
  if (auto bounds = DrawnBounds(*gameObject())) {
    radius = std::max(bounds->width, bounds->height) / 2;
    offset = bounds->center();
  }
}

void CircleCollider2D::AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) {
  // The lengths of the two axis vectors are the scales whatever the rotation: 2 and 3 with radius
  // 0.5 give 1.5.
  float scale = std::max(std::hypot(toBody.a, toBody.b), std::hypot(toBody.c, toBody.d));
  Vec2 center = toBody.Apply(offset);
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  // A zero scale or negative radius still leaves a tiny positive circle.
  circle.m_radius = std::max(radius * scale, 1e-4f);
  def.shape = &circle;
  body->CreateFixture(&def);
  builtRadius_ = radius;
}
