/*
 * Moves a rect with the pointer and slides it to a side edge after a drag. OnDrag shifts the
 * position and marks the gesture as a drag; OnPointerUp then fixes the start and end points, and
 * Update eases between them. Positions are offsets from the canvas centre, so the left edge is
 * negative and the limits are half sizes.
 */
#include "promotion/ui_chat_head.h"

#include <algorithm>

#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void UIChatHead::Awake() {
  if (!rectTransform) rectTransform = gameObject()->GetComponent<RectTransform>();
  if (!cacheButton) cacheButton = gameObject()->GetComponent<Button>();
  CacheParentCanvas();
  MeasureBounds();
}

RectTransform* UIChatHead::Rect() const {
  return rectTransform ? rectTransform.get() : gameObject()->GetComponent<RectTransform>();
}

void UIChatHead::SetActiveButton(bool enable) {
  if (Button* button = cacheButton.get()) button->interactable = enable;
}

void UIChatHead::CacheParentCanvas() {
  if (parentCanvas) return;
  GameObject* object = gameObject()->parent();
  // The search starts at the parent, stops at the nearest canvas and looks at no more than ten
  // ancestors.
  for (int step = 0; object && step < 10; ++step, object = object->parent()) {
    if (Canvas* canvas = object->GetComponent<Canvas>()) {
      parentCanvas = canvas;
      return;
    }
  }
}

void UIChatHead::MeasureBounds() {
  Vec2 canvas = Canvas::ViewSize();
  // A nested canvas is measured by its own rect; with a root canvas, or none found, the view size
  // counts.
  if (Canvas* found = parentCanvas.get(); found && !found->isRootCanvas()) {
    if (auto* rect = found->GetComponent<RectTransform>()) canvas = rect->size();
  }
  canvasBounds = {{0, 0, 0}, {canvas.x, canvas.y, 0}};
  Vec2 own = Rect() ? Rect()->sizeDelta : Vec2{};
  uiSize = {{0, 0, 0}, {own.x, own.y, 0}};
  if (Camera* camera = Camera::main()) cameraSize = GetCameraSize(*camera);
}

float UIChatHead::GetClampedPositionY(float posY) const {
  // A canvas 1000 high and a head 100 high give a limit of 450. The floor of zero matters when the
  // head is taller than the canvas: std::clamp needs its lower bound not to exceed the upper.
  float limit = std::max(0.0f, canvasBounds.size.y / 2 - uiSize.size.y / 2);
  return std::clamp(posY, -limit, limit);
}

float UIChatHead::GetClampedPositionX(float posX) const {
  float edge = canvasBounds.size.x / 2 - uiSize.size.x / 2;
  // An x of exactly 0 goes to the left edge.
  return posX > 0 ? edge : -edge;
}

Vec3 UIChatHead::GetEndPosition() const {
  Vec3 current = Position();
  return {GetClampedPositionX(current.x), GetClampedPositionY(current.y), current.z};
}

ChatHeadBounds UIChatHead::GetCameraSize(const Camera& cam) {
  float aspect = Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1;
  // orthographicSize is half the visible height: 5 gives a height of 10 and, at an aspect of 0.5,
  // a width of 5.
  float height = 2 * cam.orthographicSize;
  return {cam.transform().position(), {height * aspect, height, 0}};
}

Vec3 UIChatHead::Position() const {
  RectTransform* rect = Rect();
  Vec2 at = rect ? rect->anchoredPosition : Vec2{};
  return {at.x, at.y, transform().localPosition().z};
}

void UIChatHead::SetPosition(Vec3 position) {
  if (RectTransform* rect = Rect()) rect->anchoredPosition = {position.x, position.y};
}

void UIChatHead::OnPointerDown(const PointerEventData& data) {
  dragged_ = false;
  snapping_ = false;
  if (Button* button = cacheButton.get()) button->OnPointerDown(data);
}

void UIChatHead::OnDrag(const PointerEventData& data) {
  if (!data.dragging) return;
  if (!dragged_) {
    dragged_ = true;
    // a drag is not a press of the button: its release must not open anything
    SetActiveButton(false);
    MeasureBounds();
  }
  // The pointer's delta is divided by the scale to get canvas units: 30 at a scale of 2 moves the
  // head by 15.
  float scale = Canvas::ScaleFactor();
  if (scale <= 0) return;
  Vec3 at = Position();
  SetPosition({at.x + data.delta.x / scale, at.y + data.delta.y / scale, at.z});
}

void UIChatHead::OnPointerUp(const PointerEventData& data) {
  if (Button* button = cacheButton.get()) button->OnPointerUp(data);
  if (!dragged_) return;
  dragged_ = false;
  snapFrom_ = Position();
  snapTo_ = GetEndPosition();
  snapTime_ = 0;
  snapping_ = true;
}

void UIChatHead::Update() {
  if (!snapping_) return;
  // Unscaled time keeps the slide going while game time is slowed or paused.
  snapTime_ += Time::unscaledDeltaTime();
  // A snapSeconds of zero or less puts the head at its end point in one frame; halfway through the
  // time, t is 0.5 and eased is 0.75.
  float t = snapSeconds > 0 ? std::min(1.0f, snapTime_ / snapSeconds) : 1;
  float eased = 1 - (1 - t) * (1 - t);  // out-quad, as the engine's tweens
  SetPosition({snapFrom_.x + (snapTo_.x - snapFrom_.x) * eased,
               snapFrom_.y + (snapTo_.y - snapFrom_.y) * eased, snapTo_.z});
  if (t >= 1) {
    snapping_ = false;
    SetActiveButton(true);
  }
}
