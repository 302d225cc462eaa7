/*
 * Cuts a polygon into triangles by clipping one ear after another from a list of vertex indices.
 * Triangulate first orders the list counter-clockwise by the sign of Area, since Snip and
 * InsideTriangle rely on that turn, and reverses the result at the end, which makes the triangles
 * clockwise.
 */
#include "games/physics/triangulator.h"

#include <algorithm>
#include <limits>

namespace GameBrainPhysics {

std::vector<int> BrainPhysics_Triangulator::Triangulate() const {
  std::vector<int> indices;
  int n = static_cast<int>(m_points.size());
  if (n < 3) return indices;

  std::vector<int> V(n);
  if (Area() > 0) {
    for (int v = 0; v < n; ++v) V[v] = v;
  } else {
    for (int v = 0; v < n; ++v) V[v] = (n - 1) - v;
  }

  int nv = n;
  // Allows two rounds of failed tries; each clipped ear renews the allowance.
  int count = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    // a polygon that is not simple never runs out of ears to try: stop with what we have
    if ((count--) <= 0) break;
    int u = v;
    if (nv <= u) u = 0;
    v = u + 1;
    if (nv <= v) v = 0;
    int w = v + 1;
    if (nv <= w) w = 0;
    if (Snip(u, v, w, nv, V)) {
      indices.push_back(V[u]);
      indices.push_back(V[v]);
      indices.push_back(V[w]);
      // For a counter-clockwise square the first ear is 3,0,1; removing 0 leaves 1,2,3 as the
      // second, and the reversed result is 3,2,1,1,0,3.
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  std::reverse(indices.begin(), indices.end());
  return indices;
}

float BrainPhysics_Triangulator::Area() const {
  int n = static_cast<int>(m_points.size());
  float a = 0;
  for (int p = n - 1, q = 0; q < n; p = q++) {
    a += m_points[p].x * m_points[q].y - m_points[q].x * m_points[p].y;
  }
  return a * 0.5f;
}

bool BrainPhysics_Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
  Vec2 A = m_points[V[u]];
  Vec2 B = m_points[V[v]];
  Vec2 C = m_points[V[w]];
  // A corner that bends inward or is straight has no positive area and cannot be an ear.
  if (std::numeric_limits<float>::denorm_min() >
      (((B.x - A.x) * (C.y - A.y)) - ((B.y - A.y) * (C.x - A.x)))) {
    return false;
  }
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
  }
  return true;
}

bool BrainPhysics_Triangulator::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P) {
  float ax = C.x - B.x, ay = C.y - B.y;
  float bx = A.x - C.x, by = A.y - C.y;
  float cx = B.x - A.x, cy = B.y - A.y;
  float apx = P.x - A.x, apy = P.y - A.y;
  float bpx = P.x - B.x, bpy = P.y - B.y;
  float cpx = P.x - C.x, cpy = P.y - C.y;
  float aCROSSbp = ax * bpy - ay * bpx;
  float cCROSSap = cx * apy - cy * apx;
  float bCROSScp = bx * cpy - by * cpx;
  // Borders count as inside, so a vertex lying on the ear's edge blocks it.
  return aCROSSbp >= 0.0f && bCROSScp >= 0.0f && cCROSSap >= 0.0f;
}

}  // namespace GameBrainPhysics
