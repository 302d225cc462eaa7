/*
 * Turns trigger and collision callbacks into mission reports by comparing tags, and leaves it to
 * the game manager whether a report counts.
 */
#include "games/physics/level_behaviours.h"

#include "games/physics/game_manager.h"
#include "platform/physics2d/collider_2d.h"

namespace GameBrainPhysics {

void BrainPhysics_Ball::OnTriggerEnter2D(Collider2D* other) {
  if (other->gameObject()->CompareTag(BrainPhysics_Tags::bucketTag)) {
    BrainPhysics_GameManager::ReportMissionDone();
  }
}

// When both balls report the same contact, the manager's Playing test lets only the first report
// through.
void BrainPhysics_Ball::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(BrainPhysics_Tags::ballTag)) {
    BrainPhysics_GameManager::ReportMissionDone();
  }
}

void BrainPhysics_Bucket::OnTriggerEnter2D(Collider2D* other) {
  if (other->gameObject()->CompareTag(TagShape)) BrainPhysics_GameManager::ReportMissionDone();
}

void BrainPhysics_LavaFloor::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject) collision.gameObject->SetActive(false);
}

}  // namespace GameBrainPhysics
