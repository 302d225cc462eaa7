/*
 * Builds the outline, mesh and optional collider of a stroke's dots and segments. Init stores the
 * size and passes the outline to ReplaceMesh, which triangulates it and adds a soft rim.
 * AddCollider uses the stored size, so it must follow Init, and SetPhysicMaterial has an effect
 * only after AddCollider.
 */
#include "games/physics/shape_meshes.h"

#include <cmath>
#include <numbers>

#include "games/physics/soft_rim.h"
#include "games/physics/triangulator.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/render/mesh_renderer.h"

namespace GameBrainPhysics {

namespace {

MeshRenderer* RendererOf(Component& piece) {
  MeshRenderer* renderer = piece.gameObject()->GetComponent<MeshRenderer>();
  return renderer ? renderer : piece.gameObject()->AddComponent<MeshRenderer>();
}

void ReplaceMesh(Component& piece, const std::vector<Vec2>& vertices) {
  MeshRenderer* renderer = RendererOf(piece);
  renderer->vertices = vertices;
  renderer->triangles = BrainPhysics_Triangulator(vertices).Triangulate();
  // Colours left from an earlier mesh would not match the new vertices. The rim is added last
  // because it works on the finished renderer.
  renderer->colors.clear();
  AddSoftRim(*renderer, SoftRimWidth());
}

}  // namespace

// Angle 0 is the bottom of the circle and growing angles run clockwise: 0 gives (0, -r) and 90
// gives (-r, 0). The rectangle's corners in the line mesh run clockwise too.
Vec2 BrainPhysics_CircleMesh::GetCirclePointByAngle(float radius, float angleDegrees) {
  // (0, r) turned by -angle about the view axis, then negated
  float t = -angleDegrees * std::numbers::pi_v<float> / 180.0f;
  Vec2 turned{-radius * std::sin(t), radius * std::cos(t)};
  return {-turned.x, -turned.y};
}

std::vector<Vec2> BrainPhysics_CircleMesh::GetVertexs(float radius) const {
  std::vector<Vec2> vertices;
  // Written as a negation so that NaN is refused along with zero and negative steps; the outline
  // is then empty.
  if (!(anglePerPiece > 0)) return vertices;
  // The default 24 degrees gives 15 points, the last at 336. A step that does not divide 360 is
  // cut down: 50 gives 7 points ending at 300, and the closing side spans 60 degrees.
  int n = static_cast<int>(360.0f / anglePerPiece);
  float angle = 0;
  for (int i = 0; i < n; ++i) {
    vertices.push_back(GetCirclePointByAngle(radius, angle));
    angle += anglePerPiece;
  }
  return vertices;
}

void BrainPhysics_CircleMesh::Init(float radius) {
  radius_ = radius;
  CreateMesh(GetVertexs(radius));
}

void BrainPhysics_CircleMesh::CreateMesh(const std::vector<Vec2>& vertices) {
  ReplaceMesh(*this, vertices);
}

void BrainPhysics_CircleMesh::AddCollider() {
  // At most one collider per piece. An existing one keeps its radius, even if Init has run again
  // with another.
  if (gameObject()->GetComponent<CircleCollider2D>()) return;
  gameObject()->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius_});
}

void BrainPhysics_CircleMesh::SetPhysicMaterial(const PhysicsMaterial2D& material) {
  if (auto* collider = gameObject()->GetComponent<CircleCollider2D>()) {
    collider->sharedMaterial = material;
  }
}

// Corners around the origin, from the top left: width 4 and height 0.5 give (-2, 0.25), (2, 0.25),
// (2, -0.25), (-2, -0.25). The piece's position is therefore the middle of the segment.
std::vector<Vec2> BrainPhysics_LineMesh::GetVertexs(float width, float height) {
  return {{-width / 2, height / 2},
          {width / 2, height / 2},
          {width / 2, -height / 2},
          {-width / 2, -height / 2}};
}

void BrainPhysics_LineMesh::Init(float width, float height) {
  width_ = width;
  height_ = height;
  CreateMesh(GetVertexs(width, height));
}

void BrainPhysics_LineMesh::CreateMesh(const std::vector<Vec2>& vertices) {
  ReplaceMesh(*this, vertices);
}

// The box takes the full width and height, where the circle takes a radius. Without a prior Init
// both are 0.
void BrainPhysics_LineMesh::AddCollider() {
  if (gameObject()->GetComponent<BoxCollider2D>()) return;
  gameObject()->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{width_, height_}});
}

void BrainPhysics_LineMesh::SetPhysicMaterial(const PhysicsMaterial2D& material) {
  if (auto* collider = gameObject()->GetComponent<BoxCollider2D>()) {
    collider->sharedMaterial = material;
  }
}

}  // namespace GameBrainPhysics
