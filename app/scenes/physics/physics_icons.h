#pragma once
// Small pictures of the physics screens, drawn by code: the star (also the "star" of rich
// text labels) and the lock.

namespace physics_scene {

inline constexpr const char* kStarSprite = "star";
inline constexpr const char* kLockSprite = "physics/lock";

// Registers both once; later calls do nothing.
void RegisterPhysicsIcons();

}  // namespace physics_scene
