#pragma once
// A round button that floats over a screen: the player can drag it anywhere, and when let go
// it slides to the nearer side edge, kept inside the canvas. Its button does not fire while
// it is being dragged.

#include "platform/engine/game_object.h"
#include "platform/input/pointer_events.h"

class Button;
class Camera;
class Canvas;
class RectTransform;

struct ChatHeadBounds {
  Vec3 center;
  Vec3 size;
};

class UIChatHead : public Component,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IPointerUpHandler {
 public:
  Handle<Canvas> parentCanvas;
  ChatHeadBounds cameraSize;
  Handle<RectTransform> rectTransform;  // empty: the one on this object
  ChatHeadBounds uiSize;                // own size, canvas units
  ChatHeadBounds canvasBounds;          // the canvas's size, canvas units
  Handle<Button> cacheButton;
  // Seconds the slide to the edge takes.
  float snapSeconds = 0.2f;

  void SetActiveButton(bool enable);
  void CacheParentCanvas();
  float GetClampedPositionY(float posY) const;
  float GetClampedPositionX(float posX) const;
  // Where the head rests: at the side edge of its x's sign, y kept inside the canvas.
  Vec3 GetEndPosition() const;
  static ChatHeadBounds GetCameraSize(const Camera& cam);

  bool isSnapping() const { return snapping_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  RectTransform* Rect() const;
  void MeasureBounds();
  Vec3 Position() const;
  void SetPosition(Vec3 position);

  bool dragged_ = false;
  bool snapping_ = false;
  float snapTime_ = 0;
  Vec3 snapFrom_{}, snapTo_{};
};
