/*
 * Turns the fixtures of all enabled bodies into one coloured triangle mesh per Draw call. Draw
 * walks the bodies and their fixtures and places circle, polygon and edge shapes in world units;
 * AddOutline then appends thin quads for their sides to shared vertex and index lists. A single
 * Mesh call at the end maps everything to pixels, so the line width has to be converted to world
 * units beforehand.
 */
#include "platform/physics2d/physics_debug_view.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/physics2d/physics_world_2d.h"
#include "platform/render/affine.h"
#include "platform/render/painter.h"

namespace {

Color ColourOf(const b2Fixture* fixture) {
  const b2Body* body = fixture->GetBody();
  Color c{0.30f, 0.75f, 0.35f, 1};  // static
  if (body->GetType() == b2_dynamicBody) c = {0.95f, 0.55f, 0.15f, 1};
  if (body->GetType() == b2_kinematicBody) c = {0.25f, 0.50f, 0.95f, 1};
  // Static bodies are exempt from the sleep test, so only a sensor among their fixtures is drawn
  // paler.
  if (fixture->IsSensor() || (body->GetType() != b2_staticBody && !body->IsAwake())) {
    c.a = 0.5f;
  }
  return c;
}

// Thin quads along the closed or open outline `points` (world units).
void AddOutline(const std::vector<Vec2>& points, bool closed, float width,
                std::vector<Vec2>& vertices, std::vector<int>& indices) {
  size_t n = points.size();
  // Four closed points give four quads, the last wrapping to point 0; an open pair gives one.
  // Adding on the left avoids the unsigned wrap that n - 1 would have when n is 0.
  for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    Vec2 d = b - a;
    float length = d.Length();
    if (length <= 0) continue;
    // Perpendicular to d, half the width long: d = (3, 4) and width 0.5 give (-0.2, 0.15). The
    // length check above prevents a division by zero.
    Vec2 side = Vec2{-d.y, d.x} * (width / 2 / length);
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a + side, b + side, b - side, a - side});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
}

}  // namespace

void PhysicsDebugView::Draw(Painter& painter, const Affine2& worldToPixels) {
  PhysicsWorld2D* world = PhysicsWorld2D::Find();
  if (!world) return;
  float pixelsPerUnit = std::hypot(worldToPixels.a, worldToPixels.b);
  if (pixelsPerUnit <= 0) return;
  // At 50 pixels per unit, a 2 pixel line is 0.04 units wide.
  float width = lineWidthPixels / pixelsPerUnit;
  std::vector<Vec2> points, vertices;
  std::vector<int> indices;
  std::vector<Color> colours;
  for (b2Body* body = world->world().GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsEnabled()) continue;
    const b2Transform& xf = body->GetTransform();
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      points.clear();
      bool closed = true;
      const b2Shape* shape = f->GetShape();
      if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        b2Vec2 c = b2Mul(xf, circle->m_p);
        for (int i = 0; i < 24; ++i) {
          float t = i * 2 * std::numbers::pi_v<float> / 24;
          points.push_back(
              {c.x + circle->m_radius * std::cos(t), c.y + circle->m_radius * std::sin(t)});
        }
      } else if (shape->GetType() == b2Shape::e_polygon) {
        auto* polygon = static_cast<const b2PolygonShape*>(shape);
        for (int i = 0; i < polygon->m_count; ++i) {
          b2Vec2 p = b2Mul(xf, polygon->m_vertices[i]);
          points.push_back({p.x, p.y});
        }
      } else if (shape->GetType() == b2Shape::e_edge) {
        auto* edge = static_cast<const b2EdgeShape*>(shape);
        b2Vec2 a = b2Mul(xf, edge->m_vertex1), b = b2Mul(xf, edge->m_vertex2);
        points = {{a.x, a.y}, {b.x, b.y}};
        closed = false;
      }
      AddOutline(points, closed, width, vertices, indices);
      // resize fills only the entries added for this fixture, so earlier colours stay and there is
      // one colour per vertex.
      colours.resize(vertices.size(), ColourOf(f));
    }
  }
  if (!indices.empty()) painter.Mesh(worldToPixels, vertices, colours, indices, Color::White());
}
