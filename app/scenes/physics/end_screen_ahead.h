#pragma once
// Prepares what the end screen draws in the half second between the level's picture being
// taken and the screen opening, in a few steps a frame (AheadWork): the picture made a
// sprite, then an end screen built aside showing it, never shown, its graphics drawn once
// into nothing, which makes their scaled copies. The end screen's first frame then finds
// them made. What is made is what that frame would make itself (the end screen makes its
// copies at once), so no frame depends on how far the work got. Main thread only.

#include <cstddef>

namespace physics_scene {

class EndScreenAhead {
 public:
  // The level's picture is taken: starts anew.
  static void Request();
  // The end screen is up, or the level is gone: the work stops and what it holds goes.
  static void Drop();
  // Whether every step is done.
  static bool Done();
  // Scaled copies held for the end screen.
  static size_t HeldCopies();
};

}  // namespace physics_scene
