/*
 * Softens a convex outline by putting a second ring of transparent vertices just outside it and
 * joining the two with triangles. AddSoftRim finds the outline's turn from its signed area, uses
 * that to point the edge normals outward, and then appends to the mesh. The outline keeps indices
 * 0 to n - 1, so triangles already in the mesh stay valid.
 */
#include "games/physics/soft_rim.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace GameBrainPhysics {

namespace {

Vec2 Normalized(Vec2 v) {
  float length = std::hypot(v.x, v.y);
  return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

}  // namespace

void AddSoftRim(MeshRenderer& mesh, float width) {
  const int n = static_cast<int>(mesh.vertices.size());
  // Filled colours also mean a rim is already there, so a second call changes nothing. The negated
  // test rejects a NaN width too.
  if (n < 3 || !(width > 0) || !mesh.colors.empty()) return;
  const std::vector<Vec2>& v = mesh.vertices;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2& a = v[i];
    const Vec2& b = v[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area) < 1e-8f) return;
  // Square (0,0), (1,0), (1,1), (0,1): area sums to 2, turn is 1, and the first edge (1,0) gets
  // the normal (0,-1), away from the square.
  const float turn = area > 0 ? 1.0f : -1.0f;  // outward normals face right of a clockwise walk
  auto outward = [&](int i) {
    Vec2 edge = v[(i + 1) % n] - v[i];
    return Normalized(Vec2{edge.y * turn, -edge.x * turn});
  };
  std::vector<Vec2> outer(n);
  for (int i = 0; i < n; ++i) {
    Vec2 before = outward((i + n - 1) % n), after = outward(i);
    Vec2 direction = Normalized(before + after);
    // as far out along the corner's bisector as keeps both edges `width` away, capped at
    // sharp corners
    float cosine = direction.x * after.x + direction.y * after.y;
    // At a square corner the cosine is 0.707, so reach is 1.41 widths; the 0.5 floor limits it to
    // 2 widths.
    float reach = width / std::max(cosine, 0.5f);
    outer[i] = v[i] + direction * reach;
  }
  mesh.colors.assign(n, Color::White());
  for (int i = 0; i < n; ++i) {
    mesh.vertices.push_back(outer[i]);
    mesh.colors.push_back(Color{1, 1, 1, 0});
  }
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    // Two triangles fill the quad between edge i-j and its outer copy, n + i to n + j.
    mesh.triangles.insert(mesh.triangles.end(), {i, j, n + j, i, n + j, n + i});
  }
}

float SoftRimWidth() {
  Camera* camera = Camera::main();
  float pixelsPerUnit = camera ? camera->PixelsPerUnit() : 0;
  return pixelsPerUnit > 0 ? 1.2f / pixelsPerUnit : 0.02f;
}

}  // namespace GameBrainPhysics
