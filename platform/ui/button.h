#pragma once
// A clickable widget: tints its graphic while pressed or disabled and calls its click
// listeners on a click. It plays no sound itself; screens do.

#include <functional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/input/pointer_events.h"
#include "platform/ui/graphic.h"

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // empty: the first graphic on this object
  Color normalTint = Color::White();
  Color pressedTint{0.82f, 0.82f, 0.86f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.55f};
  // Moved by pressedOffset while pressed (a face sinking onto its shadow); may stay empty.
  Handle<GameObject> pressedVisual;
  Vec2 pressedOffset{0, -8};

  void AddOnClick(std::function<void()> action);
  void RemoveAllOnClick();
  // Runs the click listeners as a click would (only when interactable).
  void Click();

  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Awake() override { ApplyTint(); }
  void LateUpdate() override { ApplyTint(); }
  void OnDisable() override;

 private:
  void ApplyTint();
  std::vector<std::function<void()>> onClick_;
  bool pressed_ = false;
};
