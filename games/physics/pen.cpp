/*
 * Turns the pointer's frames into a stroke, a parent body that collects a dot for each accepted
 * point and a segment between neighbours. Update drives it: BeginStroke creates an empty kinematic
 * body, Extend adds pieces in later frames, and FinishStroke releases the body and announces its
 * points. drawState, currentShapeParent and linePositions carry the stroke between frames. New
 * pieces sit on the ignored layer, which QueryMask leaves out, until FinishStroke moves them to
 * the shape layer, where they block later strokes.
 */
#include "games/physics/pen.h"

#include "games/physics/game_manager.h"
#include "games/physics/shape_meshes.h"
#include "games/physics/space_helper.h"
#include "games/physics/tags.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"

namespace GameBrainPhysics {

namespace {

// Beyond the half thickness, so that a cut-back stroke doesn't rest inside the surface.
constexpr float kObstacleGap = 0.1f;

// Registers an unknown name on first use, so that a negative index never reaches a mask or
// SetLayer.
int LayerNamed(const std::string& name) {
  int layer = LayerMask::NameToLayer(name);
  return layer >= 0 ? layer : LayerMask::Register(name);
}

GameObject* NewPiece(const char* name, Vec2 at, Color color) {
  GameObject* piece = GameObject::Create(name);
  piece->SetTag(BrainPhysics_Tags::shapeTag);
  piece->transform().SetPosition({at.x, at.y, 0});
  piece->AddComponent<MeshRenderer>()->color = color;
  return piece;
}

}  // namespace

void BrainPhysics_Pen::Start() {
  EventManager::Instance()->AddListener<EventCompleteMission>(this,
                                                              &BrainPhysics_Pen::OnCompleteMission);
}

void BrainPhysics_Pen::OnDestroy() {
  EventManager::Instance()->RemoveListener<EventCompleteMission>(
      this, &BrainPhysics_Pen::OnCompleteMission);
}

// All layers but the ignored one: if that is layer 2, every bit is set except bit 2.
int BrainPhysics_Pen::QueryMask() const {
  return ~static_cast<int>(LayerMask::Bit(LayerNamed(ignoreRaycastLayer)));
}

GameObject* BrainPhysics_Pen::DrawDot(Vec2 position, GameObject* parent, bool IsAddCollider) {
  GameObject* dot = NewPiece("Dot", position, pieceColor);
  auto* mesh = dot->AddComponent<BrainPhysics_CircleMesh>();
  mesh->Init(lineSize / 2);
  if (IsAddCollider) {
    mesh->AddCollider();
    mesh->SetPhysicMaterial(physicMaterialDot);
  }
  if (parent) dot->transform().SetParent(&parent->transform(), true);
  dot->SetLayer(LayerNamed(ignoreRaycastLayer));
  return dot;
}

GameObject* BrainPhysics_Pen::SpawnLine(Vec2 startPosition, Vec2 endPosition, GameObject* parent,
                                        bool IsAddCollider) {
  Vec2 middle = (startPosition + endPosition) * 0.5f;
  GameObject* segment = NewPiece("Line", middle, pieceColor);
  auto* mesh = segment->AddComponent<BrainPhysics_LineMesh>();
  mesh->Init(GetLineWidth(startPosition, endPosition), lineSize);
  if (IsAddCollider) {
    mesh->AddCollider();
    mesh->SetPhysicMaterial(physicMaterialDot);
  }
  float angle = BrainPhysics_Qor_SpaceHelper::Instance()->GetAngleBetweenTwoPoint(
      startPosition.x, startPosition.y, endPosition.x, endPosition.y);
  // The mesh lies along the x axis around its own centre, so placing it at the middle and turning
  // it makes it reach both points. The turn is set before parenting, while local and world angles
  // are still the same.
  segment->transform().SetLocalEulerAngles({0, 0, angle});
  if (parent) segment->transform().SetParent(&parent->transform(), true);
  segment->SetLayer(LayerNamed(ignoreRaycastLayer));
  return segment;
}

void BrainPhysics_Pen::ClearBoard() {
  if (!boardParent) return;
  for (const auto& child : boardParent->children()) Destroy(child.get());
  drawState = DrawState::Idle;
  currentShapeParent.reset();
  linePositions.clear();
}

float BrainPhysics_Pen::GetLineWidth(Vec2 start, Vec2 end) {
  return (end - start).Length();
}

bool BrainPhysics_Pen::CanDrawAt(Vec2 world) const {
  return Physics2D::OverlapCircle(world, lineSize / 2, QueryMask()) == nullptr;
}

// Needs at least one point in linePositions. The cast uses a circle as thick as the stroke, so its
// edges are stopped too, not only its centre line. With lineSize 0.5, a stroke going right from
// (0, 0) to (4, 0) against a wall face at x = 3 ends at 3 - (0.25 + 0.1) = 2.65.
Vec2 BrainPhysics_Pen::SatisfiedPoint(Vec2 target) const {
  Vec2 origin = linePositions.back();
  Vec2 offset = target - origin;
  float length = offset.Length();
  // A pointer that has not moved gives no direction, and the division below would be by zero.
  if (length <= 0) return target;
  Vec2 direction = offset * (1.0f / length);
  RaycastHit2D hit = Physics2D::CircleCast(origin, lineSize / 2, direction, length, QueryMask());
  if (!hit) return target;
  return hit.point + hit.normal * (lineSize / 2 + kObstacleGap);
}

bool BrainPhysics_Pen::IsTooClose(Vec2 point) const {
  Vec2 last = linePositions.back();
  return BrainPhysics_Qor_SpaceHelper::Instance()->GetDistance(point.x, point.y, last.x, last.y) <
         minDistanceToDraw;
}

void BrainPhysics_Pen::Update() {
  BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
  if (!manager || manager->gameState != GameState::Playing) return;
  PointerFrame pointer = manager->ReadPointer();

  // Extending comes before the other two steps, so the release frame still adds its point before
  // the stroke ends. A stroke begun in this frame gets its first dot in the next one. Starting
  // tests held and not down, so a press on a blocked spot can still start a stroke once it is
  // dragged clear.
  if (drawState == DrawState::Drawing) Extend(pointer.world);
  if (drawState == DrawState::Idle && pointer.held && CanDrawAt(pointer.world)) BeginStroke();
  if (drawState == DrawState::Drawing && pointer.up) FinishStroke();
}

void BrainPhysics_Pen::Extend(Vec2 target) {
  GameObject* body = currentShapeParent.get();
  if (!body) return;
  if (linePositions.empty()) {
    linePositions.push_back(target);
    DrawDot(target, body, true);
    return;
  }
  Vec2 point = SatisfiedPoint(target);
  // The distance is taken from the cut-back point, so pushing on against a wall does not pile up
  // pieces at the same spot.
  if (IsTooClose(point)) return;
  SpawnLine(linePositions.back(), point, body, true);
  DrawDot(point, body, true);
  linePositions.push_back(point);
}

void BrainPhysics_Pen::BeginStroke() {
  EventManager::Instance()->TriggerEvent(EventStartDrawOneLine{});
  GameObject* shape = GameObject::Create("Shape");
  shape->SetTag(BrainPhysics_Tags::shapeTag);
  shape->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  if (boardParent) shape->transform().SetParent(&boardParent->transform(), true);
  currentShapeParent = shape;
  linePositions.clear();
  drawState = DrawState::Drawing;
}

// Also runs when the shape has been destroyed meanwhile: the body is skipped, but the event still
// goes out. The state is Idle before listeners are called, and the points stay in linePositions
// until the next stroke or ClearBoard.
void BrainPhysics_Pen::FinishStroke() {
  drawState = DrawState::Idle;
  GameObject* shape = currentShapeParent.get();
  if (shape) {
    if (IsDrawUsePhysics) {
      if (auto* body = shape->GetComponent<Rigidbody2D>())
        body->SetBodyType(RigidbodyType2D::Dynamic);
    }
    int layer = LayerNamed(shapeLayer);
    shape->SetLayer(layer);
    // The pieces carry the colliders, so changing the parent's layer alone would leave them hidden
    // from the pen's queries.
    for (const auto& piece : shape->children()) piece->SetLayer(layer);
  }
  EventFinishDrawOneLine finished;
  finished.drawPositions = linePositions;
  EventManager::Instance()->TriggerEvent(finished);
}

// Ends the stroke without waiting for the finger. Update ignores the pointer outside Playing, so a
// release that came then would leave the shape kinematic.
void BrainPhysics_Pen::OnCompleteMission(const EventCompleteMission&) {
  if (drawState == DrawState::Drawing) FinishStroke();
}

}  // namespace GameBrainPhysics
