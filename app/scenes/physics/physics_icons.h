#pragma once
// Small pictures of the physics screens, drawn by code: the star (also the "star" of rich
// text labels), the lock and the rays that turn behind the end screen's stars.

namespace physics_scene {

inline constexpr const char* kStarSprite = "star";
inline constexpr const char* kLockSprite = "physics/lock";
inline constexpr const char* kRaysSprite = "physics/rays";

// Registers them once; later calls do nothing.
void RegisterPhysicsIcons();
// Registers them and has them painted on a worker, ahead of the screens that show them.
void PaintPhysicsIconsAhead();

}  // namespace physics_scene
