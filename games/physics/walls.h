#pragma once
// The four walls of the board. A wall armed for the level's mission completes it when a
// ball hits it, and lights its outline.

#include <string>

#include "games/physics/tags.h"
#include "platform/engine/game_object.h"
#include "platform/physics2d/contact_handlers_2d.h"

namespace GameBrainPhysics {

class BrainPhysics_Wall : public Component, public ICollisionHandler2D {
 public:
  bool IsInteractWithBall = false;
  Handle<GameObject> outlineImage;  // the wall's highlight
  std::string ballTag = BrainPhysics_Tags::ballTag;
  Handle<GameObject> maskFloor;    // the floor's look while it is open (floor only)
  Handle<GameObject> spriteFloor;  // and while it is closed

  void OnCollisionEnter2D(const Collision2D& collision) override;
};

class BrainPhysics_WallsManager : public Component {
 public:
  Handle<BrainPhysics_Wall> BrainPhysicsWallLeft;
  Handle<BrainPhysics_Wall> BrainPhysicsWallRight;
  Handle<BrainPhysics_Wall> ceiling;
  Handle<BrainPhysics_Wall> floor;

  void SetActiveInteractBall_WallLeft(bool enable);
  void SetActiveInteractBall_WallRight(bool enable);
  void SetActiveInteractBall_Ceiling(bool enable);
  void SetActiveInteractBall_Floor(bool enable);
  // Opens (false) or closes the floor: its collider and its look.
  void SetActiveFloor(bool enable);
  void RemoveAllHighLight();
};

}  // namespace GameBrainPhysics
