#pragma once
// The 2D physics world of the running engine: settings, the layer collision matrix and
// queries. The world is made on first use and lives as long as the engine; it steps at a
// fixed 1/60 s of game time (time scale 0 stops it) after Start and before Update.
//
// Queries see bodies where the last step (or their creation) left them; SyncTransforms()
// first to see transforms moved since. Returned collider pointers are valid for the current
// frame only.

#include <vector>

#include "platform/engine/math.h"
#include "platform/physics2d/raycast_hit_2d.h"

class Collider2D;

class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  static constexpr float kFixedTimeStep = 1.0f / 60.0f;

  // Whether colliders of layers `a` and `b` pass through each other.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
  // Whether queries see trigger colliders (they do by default).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Pushes every transform moved since the last step into the world, at once.
  static void SyncTransforms();

  // A collider holding `point`, or nullptr.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                  int layerMask = kDefaultRaycastLayers);
  // A collider overlapping the circle (touching counts), or nullptr.
  static Collider2D* OverlapCircle(Vec2 center, float radius,
                                   int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                   int layerMask = kDefaultRaycastLayers);
  // A collider overlapping the box (`angle` in degrees), or nullptr.
  static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle,
                                int layerMask = kDefaultRaycastLayers);
  // The first collider along the ray; a ray starting inside a collider does not see it.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                              int layerMask = kDefaultRaycastLayers);
  // The first collider hit by a circle moved from `origin` along `direction`. A collider
  // the circle already overlaps at the start is hit at distance 0, normal against the move.
  static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                 int layerMask = kDefaultRaycastLayers);
};
