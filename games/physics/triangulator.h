#pragma once
// Ear-clipping triangulation of a simple polygon taken in the order given.

#include <vector>

#include "platform/engine/math.h"

namespace GameBrainPhysics {

class BrainPhysics_Triangulator {
 public:
  explicit BrainPhysics_Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}

  // Vertex indices, three per triangle; what was found so far for a polygon that is not
  // simple; empty for fewer than three points.
  std::vector<int> Triangulate() const;

  float Area() const;
  bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
  static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);

 private:
  std::vector<Vec2> m_points;
};

}  // namespace GameBrainPhysics
