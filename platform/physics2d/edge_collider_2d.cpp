/*
 * Turns each neighbouring pair of points into its own two-sided Box2D edge fixture.
 */
#include "platform/physics2d/edge_collider_2d.h"

#include <box2d/box2d.h>

#include <utility>

#include "platform/render/affine.h"

EdgeCollider2D::EdgeCollider2D(EdgeCollider2DDef def) : points(std::move(def.points)) {
  offset = def.offset;
  isTrigger = def.isTrigger;
  sharedMaterial = def.material;
  density = 0;  // lines have no area
}

void EdgeCollider2D::AddShapes(b2Body* body, const Affine2& toBody, b2FixtureDef& def) {
  builtPoints_ = points;
  for (size_t i = 1; i < points.size(); ++i) {
    Vec2 a = toBody.Apply(offset + points[i - 1]);
    Vec2 b = toBody.Apply(offset + points[i]);
    // Measured after mapping, so the scale counts. The next segment still starts at its own point,
    // leaving a gap shorter than b2_linearSlop at most per skipped segment.
    if ((b - a).Length() < b2_linearSlop) continue;  // Box2D rejects degenerate edges
    b2EdgeShape edge;
    edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
    def.shape = &edge;
    body->CreateFixture(&def);
  }
}
