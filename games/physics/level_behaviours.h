#pragma once
// Behaviours on the objects of a level: the balls, buckets and lava floors the play rules
// recognise. Detectors report to the game manager, which completes only while Playing.

#include <string>

#include "games/physics/tags.h"
#include "platform/engine/game_object.h"
#include "platform/physics2d/contact_handlers_2d.h"

namespace GameBrainPhysics {

// A ball completes by falling into a bucket or by touching another ball.
class BrainPhysics_Ball : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

// A bucket completes when something tagged `TagShape` enters its trigger area.
class BrainPhysics_Bucket : public Component, public ITriggerHandler2D {
 public:
  std::string TagShape = BrainPhysics_Tags::shapeTag;
  void OnTriggerEnter2D(Collider2D* other) override;
};

// Whatever lands on lava vanishes, in any state: a drawn shape as a whole.
class BrainPhysics_LavaFloor : public Component, public ICollisionHandler2D {
 public:
  void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace GameBrainPhysics
