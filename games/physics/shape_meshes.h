#pragma once
// The meshes of a stroke's pieces: a dot (a polygon around the stroke point) and a segment (a
// rectangle between two points). Each piece builds its own mesh when created and may get a
// collider of the same size.

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/physics2d/physics_material_2d.h"

namespace GameBrainPhysics {

class BrainPhysics_CircleMesh : public Component {
 public:
  float anglePerPiece = 24;  // degrees

  void Init(float radius);
  void AddCollider();
  void SetPhysicMaterial(const PhysicsMaterial2D& material);

  std::vector<Vec2> GetVertexs(float radius) const;
  static Vec2 GetCirclePointByAngle(float radius, float angleDegrees);

 private:
  void CreateMesh(const std::vector<Vec2>& vertices);
  float radius_ = 0;
};

class BrainPhysics_LineMesh : public Component {
 public:
  void Init(float width, float height);
  void AddCollider();
  void SetPhysicMaterial(const PhysicsMaterial2D& material);

  static std::vector<Vec2> GetVertexs(float width, float height);

 private:
  void CreateMesh(const std::vector<Vec2>& vertices);
  float width_ = 0, height_ = 0;
};

}  // namespace GameBrainPhysics
