#pragma once
// Anchored rectangle of a UI object, in canvas units (a 1080x1920 reference view), y up.
// The object's pivot sits at lerp(anchorMin, anchorMax, pivot) of the parent's rect plus
// anchoredPosition; its size is the anchors' span plus sizeDelta. The object's transform adds
// on top: localPosition offsets it (tweens move UI that way), rotation and scale turn and
// grow it about the pivot.

#include "platform/engine/game_object.h"
#include "platform/render/affine.h"
#include "platform/render/ui_rect.h"

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // This object's rectangle in its own space (origin at the pivot), from the current layout
  // of its parents.
  UiRect rect() const;
  Vec2 size() const {
    UiRect r = rect();
    return {r.width, r.height};
  }

  // Shorthands for common layouts.
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fills the parent, less `inset` on every side.
  void Stretch(float inset = 0);
  // Fixed size centred at `position` from the parent's centre.
  void Place(Vec2 position, Vec2 size);

  // Screen point (pixels, origin bottom-left, y up) to this object's local space, through
  // the layout of the last drawn or hit-tested frame. False before any layout.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Screen point (y up) of a local point, through the last layout.
  Vec2 LocalToScreen(Vec2 local) const;

  // Rect and pivot position of a child laid out in `parentRect`.
  static void Resolve(const RectTransform& child, const UiRect& parentRect, UiRect& rect,
                      Vec2& pivotInParent);

  // Set by each layout pass: local space to drawing pixels (y down).
  Affine2 toPixels;
  bool laidOut = false;
};
