/*
 * Answers overlap, ray and circle cast queries against the shared physics world and passes
 * settings through to it. Overlaps and circle casts work in two stages: a box query collects the
 * fixtures nearby that the mask lets through, then an exact shape test decides. Rays go straight
 * to Box2D's own ray cast with the same visibility check. Fixtures are turned back into colliders
 * before anything is returned, and no query moves the world on or syncs transforms first.
 */
#include "platform/physics2d/physics_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics2d/physics_world_2d.h"

namespace {

// Every fixture child whose box overlaps `box` and that a query with `mask` sees.
template <class F>
void ForEachCandidate(PhysicsWorld2D& world, const b2AABB& box, int mask, F&& visit) {
  // Adapts the visitor to Box2D's callback interface. The visitor returns true to go on and false
  // to end the query; a fixture the mask hides counts as true, so it does not stop the search.
  struct Callback : b2QueryCallback {
    PhysicsWorld2D* world;
    int mask;
    F* visit;
    bool ReportFixture(b2Fixture* fixture) override {
      if (!world->Visible(fixture, mask)) return true;
      return (*visit)(fixture);
    }
  } callback;
  callback.world = &world;
  callback.mask = mask;
  callback.visit = &visit;
  world.world().QueryAABB(&callback, box);
}

b2AABB BoxAround(Vec2 center, float halfWidth, float halfHeight) {
  b2AABB box;
  box.lowerBound.Set(center.x - halfWidth, center.y - halfHeight);
  box.upperBound.Set(center.x + halfWidth, center.y + halfHeight);
  return box;
}

bool ShapeOverlaps(const b2Shape& shape, b2Fixture* fixture) {
  // The query shape is already in world coordinates, so it takes the identity transform while the
  // fixture takes its body's.
  b2Transform identity;
  identity.SetIdentity();
  const b2Transform& xf = fixture->GetBody()->GetTransform();
  for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
    if (b2TestOverlap(&shape, 0, fixture->GetShape(), child, identity, xf)) return true;
  }
  return false;
}

std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2AABB& box, int mask,
                                      bool firstOnly) {
  std::vector<Collider2D*> found;
  ForEachCandidate(PhysicsWorld2D::Get(), box, mask, [&](b2Fixture* fixture) {
    if (!ShapeOverlaps(shape, fixture)) return true;
    Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
    // A collider can own several fixtures, such as the segments of an edge chain, but is listed
    // once.
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return !firstOnly;
  });
  return found;
}

Vec2 Normalized(Vec2 v) {
  float length = v.Length();
  // A vector too short to have a direction becomes zero, which the casts test for.
  return length > 1e-9f ? v * (1.0f / length) : Vec2{};
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld2D::Get().IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld2D::Get().GetIgnoreLayerCollision(a, b);
}

Vec2 Physics2D::gravity() {
  b2Vec2 g = PhysicsWorld2D::Get().world().GetGravity();
  return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 gravity) {
  PhysicsWorld2D::Get().world().SetGravity({gravity.x, gravity.y});
}

bool Physics2D::queriesHitTriggers() {
  return PhysicsWorld2D::Get().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
  PhysicsWorld2D::Get().queriesHitTriggers = hit;
}

void Physics2D::SyncTransforms() {
  PhysicsWorld2D::Get().SyncTransforms(0);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  std::vector<Collider2D*> found;
  // The tiny box only gathers candidates; TestPoint below decides with the exact point.
  ForEachCandidate(PhysicsWorld2D::Get(), BoxAround(point, 1e-4f, 1e-4f), layerMask,
                   [&](b2Fixture* fixture) {
                     if (!fixture->TestPoint({point.x, point.y})) return true;
                     Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
                     if (std::find(found.begin(), found.end(), c) == found.end()) {
                       found.push_back(c);
                     }
                     return true;
                   });
  return found;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  Collider2D* hit = nullptr;
  ForEachCandidate(PhysicsWorld2D::Get(), BoxAround(point, 1e-4f, 1e-4f), layerMask,
                   [&](b2Fixture* fixture) {
                     if (!fixture->TestPoint({point.x, point.y})) return true;
                     hit = PhysicsWorld2D::ColliderOf(fixture);
                     return false;
                   });
  return hit;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  // A negative radius counts as zero, which also keeps the query box from turning inside out.
  circle.m_radius = std::max(radius, 0.0f);
  return OverlapShape(circle, BoxAround(center, circle.m_radius, circle.m_radius), layerMask,
                      false);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = std::max(radius, 0.0f);
  auto found =
      OverlapShape(circle, BoxAround(center, circle.m_radius, circle.m_radius), layerMask, true);
  return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
  // The floor keeps a flat or zero-sized box a valid polygon, so it still finds what it touches.
  float hx = std::max(std::fabs(size.x) / 2, b2_linearSlop);
  float hy = std::max(std::fabs(size.y) / 2, b2_linearSlop);
  b2PolygonShape box;
  box.SetAsBox(hx, hy, {center.x, center.y}, angle * std::numbers::pi_v<float> / 180.0f);
  // Half the diagonal covers the box at any angle: half sides 3 and 4 reach 5.
  float reach = std::hypot(hx, hy);
  auto found = OverlapShape(box, BoxAround(center, reach, reach), layerMask, true);
  return found.empty() ? nullptr : found.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  Vec2 d = Normalized(direction);
  // Written as a negated comparison so that a NaN distance is refused too.
  if (d == Vec2{} || !(distance > 0)) return hit;
  struct Callback : b2RayCastCallback {
    PhysicsWorld2D* world;
    int mask;
    RaycastHit2D* hit;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
      // A return of -1 tells Box2D to ignore this fixture and go on with the ray unshortened.
      if (!world->Visible(fixture, mask)) return -1;  // look through it
      hit->collider = PhysicsWorld2D::ColliderOf(fixture);
      hit->point = {point.x, point.y};
      hit->normal = {normal.x, normal.y};
      hit->fraction = fraction;
      // Fixtures arrive in no set order. Returning the fraction clips the ray there, so a later
      // report can only be nearer and may overwrite the hit.
      return fraction;  // only nearer hits from now on
    }
  } callback;
  callback.world = &PhysicsWorld2D::Get();
  callback.mask = layerMask;
  callback.hit = &hit;
  Vec2 end = origin + d * distance;
  callback.world->world().RayCast(&callback, {origin.x, origin.y}, {end.x, end.y});
  if (hit) {
    // The fraction is a share of the whole ray: 0.25 of a distance of 8 is 2.
    hit.distance = hit.fraction * distance;
    hit.centroid = hit.point;
  }
  return hit;
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   int layerMask) {
  RaycastHit2D best;
  radius = std::max(radius, 0.0f);
  Vec2 d = Normalized(direction);
  // Without a direction the cast becomes an overlap test at the origin.
  if (d == Vec2{}) distance = 0;
  distance = std::max(distance, 0.0f);
  Vec2 end = origin + d * distance;
  b2AABB box;
  // Covers the whole sweep: radius 1 from (0, 0) to (5, 0) gives a box from (-1, -1) to (6, 1).
  box.lowerBound.Set(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
  box.upperBound.Set(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);

  b2CircleShape circle;
  circle.m_p.Set(origin.x, origin.y);
  circle.m_radius = radius;
  // Real hits lie between 0 and 1, so 2 means none yet and the first hit replaces it.
  float bestLambda = 2;
  ForEachCandidate(PhysicsWorld2D::Get(), box, layerMask, [&](b2Fixture* fixture) {
    Collider2D* c = PhysicsWorld2D::ColliderOf(fixture);
    if (ShapeOverlaps(circle, fixture)) {
      // An overlap at the start beats every cast hit, and the first one reported is kept. With the
      // best at 0, the comparison further down turns away all later casts.
      if (bestLambda > 0) {
        bestLambda = 0;
        best.collider = c;
        best.normal = d * -1.0f;
        best.point = origin;
      }
      return true;
    }
    if (distance <= 0) return true;
    b2Body* body = fixture->GetBody();
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2ShapeCastInput input;
      input.proxyA.Set(fixture->GetShape(), child);
      input.proxyB.Set(&circle, 0);
      input.transformA = body->GetTransform();
      input.transformB.SetIdentity();
      // Only the circle moves, over the full path, so lambda is the share of the path travelled at
      // contact.
      input.translationB.Set(end.x - origin.x, end.y - origin.y);
      b2ShapeCastOutput output;
      // A collider can have many children, each cast on its own; misses and hits no nearer than
      // the best are skipped.
      if (!b2ShapeCast(&output, &input) || output.lambda >= bestLambda) continue;
      bestLambda = output.lambda;
      best.collider = c;
      best.normal = Normalized({output.normal.x, output.normal.y});
    }
    return true;
  });
  if (!best) return best;
  best.fraction = bestLambda;
  best.distance = bestLambda * distance;
  best.centroid = origin + d * best.distance;
  // The centroid is the circle's centre at contact, so the touching point lies one radius back
  // against the normal: centre (3, 0), normal (-1, 0) and radius 1 give (4, 0). For a start
  // overlap the point stays at the origin.
  if (bestLambda > 0) best.point = best.centroid - best.normal * radius;
  return best;
}
