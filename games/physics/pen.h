#pragma once
// The pen: turns the finger's movement on the board into strokes. A stroke is one body
// ("Shape") of dots and segments that stays kinematic while it grows and falls once the
// finger lifts. The pen draws only while the level is Playing, and its queries never see the
// pieces of the stroke in progress (they sit on the ignored layer until it ends).

#include <string>
#include <vector>

#include "games/physics/events.h"
#include "games/physics/game_state.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/physics2d/physics_material_2d.h"

namespace GameBrainPhysics {

class BrainPhysics_Pen : public Component {
 public:
  Handle<GameObject> boardParent;  // holder of every drawn shape
  float lineSize = 0.5f;           // stroke thickness and dot diameter
  float minDistanceToDraw = 0.5f;  // shortest step between two points, as |dx| + |dy|
  PhysicsMaterial2D physicMaterialDot{.friction = 0.6f, .bounciness = 0};
  std::string shapeLayer = "Shape";
  std::string ignoreRaycastLayer = "Ignore Raycast";
  bool IsDrawUsePhysics = true;
  Color pieceColor{0.17f, 0.2f, 0.27f, 1};

  DrawState drawState = DrawState::Idle;
  Handle<GameObject> currentShapeParent;
  std::vector<Vec2> linePositions;  // points of the stroke in progress, world units

  // Pieces of a stroke; `parent` keeps their world positions. Hint strokes pass no collider.
  GameObject* DrawDot(Vec2 position, GameObject* parent, bool IsAddCollider);
  GameObject* SpawnLine(Vec2 startPosition, Vec2 endPosition, GameObject* parent,
                        bool IsAddCollider);
  // Destroys every drawn shape (the children of boardParent).
  void ClearBoard();
  static float GetLineWidth(Vec2 start, Vec2 end);

  // Whether a stroke may start at this world point: no collider the pen sees within half
  // the thickness.
  bool CanDrawAt(Vec2 world) const;
  // Where a stroke heading from its last point to `target` may go: cut back to the near side
  // of the first obstacle on the way.
  Vec2 SatisfiedPoint(Vec2 target) const;
  bool IsTooClose(Vec2 point) const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Extend(Vec2 target);
  void BeginStroke();
  void FinishStroke();
  void OnCompleteMission(const EventCompleteMission& e);
  int QueryMask() const;
};

}  // namespace GameBrainPhysics
