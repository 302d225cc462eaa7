#pragma once
// The drag controller of one block view: slides the block along its axis as far as free
// cells allow, snaps it to whole cells on release, counts moves and lets the key block out.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/tween.h"
#include "platform/input/pointer_events.h"
#include "platform/render/camera.h"

namespace Game_UnblockSlide {

class BlockOnMouseDrag : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
 public:
  float startX = 0;  // world position when built; snapping is measured from it
  float startY = 0;
  int myW = 0;
  int myH = 0;
  int type = 0;  // block kind 1..5, from the view's name
  Handle<Camera> camera1;
  bool canMove = true;
  int min = 0;  // reachable range along the axis during the current drag, in cells
  int max = 0;
  Vec3 offset{};
  int tx = 0;
  int ty = 0;
  Vec2 lastPosition{};

  // After placement: remembers the position, reads the kind from the view's name.
  void Init();
  void SetActiveMoveable(bool active) { canMove = active; }
  // The key block leaves: one more move, the slide out, then the level ends.
  void MoveToExit();

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  // The key block's body entered a trigger on `layer`.
  void OnExitAreaEnter(int layer);

  bool IsVertical() const;
  bool IsDragging() const { return dragging_; }
  // The cell nearest to a world position (halfway goes to the even cell).
  static Vec2 CellOf(Vec3 world);

 protected:
  void LateUpdate() override;

 private:
  bool CanReact() const;
  Vec3 PointerWorld(const PointerEventData& data) const;

  bool dragging_ = false;  // a press was accepted; its release always puts the cells back
  bool insideExit_ = false;
  bool snapPending_ = false;
  Vec3 snapTarget_{};
  TweenHandle snapTween_;
};

}  // namespace Game_UnblockSlide
