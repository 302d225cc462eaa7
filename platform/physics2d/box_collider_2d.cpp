/*
 * Builds one Box2D polygon from a size and a centre offset, using the drawn bounds once, at Awake,
 * when no size was given.
 */
#include "platform/physics2d/box_collider_2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics2d/shape_fit.h"
#include "platform/render/affine.h"

BoxCollider2D::BoxCollider2D(BoxCollider2DDef def) {
  fit_ = !def.size.has_value();
  size = def.size.value_or(Vec2{1, 1});
  offset = def.offset;
  isTrigger = def.isTrigger;
  sharedMaterial = def.material;
  density = def.density;
}

void BoxCollider2D::Awake() {
  if (!fit_) return;
  fit_ = false;
  if (auto bounds = DrawnBounds(*gameObject())) {
    size = {bounds->width, bounds->height};
    offset = bounds->center();
  }
}

void BoxCollider2D::AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) {
  // Recorded before the early return below, so a box too thin to build is not taken as changed at
  // the next refresh.
  builtSize_ = size;
  float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
  b2Vec2 corners[4];
  const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  for (int i = 0; i < 4; ++i) {
    // Corners are mapped one by one, which keeps rotation and skew: a 1x1 box under a 2x1 scale
    // spans 2 by 1.
    Vec2 p = toBody.Apply(offset + local[i]);
    corners[i].Set(p.x, p.y);
  }
  // too thin for Box2D's hull (a zero size or scale): nothing to collide with
  b2Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
  if (e1.Length() < 2 * b2_linearSlop || e2.Length() < 2 * b2_linearSlop) return;
  b2PolygonShape polygon;
  polygon.Set(corners, 4);
  def.shape = &polygon;
  body->CreateFixture(&def);
}
