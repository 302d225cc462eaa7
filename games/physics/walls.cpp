/*
 * Ends a level when a ball hits an armed wall, and lets the level setup arm walls, open the floor
 * and clear highlights. Walls start unarmed; the manager sets their flag, and the collision
 * handler reads it. Missing walls or pictures are skipped.
 */
#include "games/physics/walls.h"

#include "games/physics/game_manager.h"

namespace GameBrainPhysics {

namespace {

void SetInteract(BrainPhysics_Wall* wall, bool enable) {
  if (wall) wall->IsInteractWithBall = enable;
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void BrainPhysics_Wall::OnCollisionEnter2D(const Collision2D& collision) {
  if (!IsInteractWithBall || !collision.gameObject || !collision.gameObject->CompareTag(ballTag)) {
    return;
  }
  BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
  // Hits outside play neither light the outline nor report the mission again.
  if (!manager || manager->gameState != GameState::Playing) return;
  SetShown(outlineImage.get(), true);
  BrainPhysics_GameManager::ReportMissionDone();
}

void BrainPhysics_WallsManager::SetActiveInteractBall_WallLeft(bool enable) {
  SetInteract(BrainPhysicsWallLeft.get(), enable);
}
void BrainPhysics_WallsManager::SetActiveInteractBall_WallRight(bool enable) {
  SetInteract(BrainPhysicsWallRight.get(), enable);
}
void BrainPhysics_WallsManager::SetActiveInteractBall_Ceiling(bool enable) {
  SetInteract(ceiling.get(), enable);
}
void BrainPhysics_WallsManager::SetActiveInteractBall_Floor(bool enable) {
  SetInteract(floor.get(), enable);
}

void BrainPhysics_WallsManager::SetActiveFloor(bool enable) {
  BrainPhysics_Wall* wall = floor.get();
  if (!wall) return;
  // The floor and mask pictures are switched on their own, in opposite directions, so exactly one
  // of them shows when both are set.
  wall->gameObject()->SetActive(enable);
  SetShown(wall->spriteFloor.get(), enable);
  SetShown(wall->maskFloor.get(), !enable);
}

void BrainPhysics_WallsManager::RemoveAllHighLight() {
  // Puts out the outlines but leaves the walls armed; disarming goes through the
  // SetActiveInteractBall methods.
  for (BrainPhysics_Wall* wall :
       {BrainPhysicsWallLeft.get(), BrainPhysicsWallRight.get(), ceiling.get(), floor.get()}) {
    if (wall) SetShown(wall->outlineImage.get(), false);
  }
}

}  // namespace GameBrainPhysics
